#pragma once

#include "engine/devui/elements/list_element.h"
#include "framework/debug_panel/console/logger.h"

namespace framework {

/// A logger's lines as a list, with a button that clears them.
class ConsoleElement : public Element {
public:
    explicit ConsoleElement(Logger& logger);

    void ScrollToBottom() { _listView->ScrollToEnd(); }

private:
    Ref<Logger> _logger;
    Ref<ListElement> _listView;
};

}  // namespace framework
