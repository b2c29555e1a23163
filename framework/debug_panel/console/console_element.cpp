/*
 * Shows the logger through a list that pulls its rows by callback. New lines and "Clear" both
 * reach the list the same way: the logger changes its lines, then raises `onLogUpdate`, which
 * refreshes it.
 */
#include "framework/debug_panel/console/console_element.h"

#include "engine/devui/elements/button_element.h"
#include "framework/debug_panel/style_classes.h"

namespace framework {

ConsoleElement::ConsoleElement(Logger& logger) : _logger(logger) {
    AddClass(StyleClasses::console);
    // Only `count` checks that the logger still exists; `bindRow` relies on being asked for no row
    // beyond that count.
    _listView = AddNew<ListElement>(ListSource{
        .count = [this] { return _logger ? _logger->CurrentLogsCount() : 0; },
        .makeRow = [] { return std::make_unique<LabelElement>(); },
        .bindRow = [this](Element& row, int index) { static_cast<LabelElement&>(row).SetText(_logger->Logs()[index]); },
    });
    logger.onLogUpdate.Subscribe(_listView.Get(), &ListElement::Refresh);

    auto& clear = AddNew<ButtonElement>("Clear");
    clear.SetName("ClearButton");
    clear.Clicked().Subscribe(&logger, &Logger::Clear);
}

}  // namespace framework
