/*
 * Keeps one tab of a group open together with its menu. Opening a tab closes the others first, and
 * a flag in each tab makes a repeated open or close do nothing. The flags begin as true, so the
 * group has to run its closing pass before it opens the first tab, which would otherwise refuse as
 * already open.
 */
#include "framework/data_model/menus/tab.h"

#include "engine/render/texture/texture.h"

namespace framework {
namespace {

const RegisterTypes<Tab, TabGroup> kTypes;

}  // namespace

void Tab::Describe(TypeBuilder<Tab>& type) {
    type.Base<GroupItemBase<Tab>>();
    type.Field("_menu", &Tab::_menu);
    type.Field("_activationType", &Tab::_activationType);
    type.Field("_graphics", &Tab::_graphics);
    type.Field("_activeSprite", &Tab::_activeSprite);
    type.Field("_inactiveSprite", &Tab::_inactiveSprite);
}

bool Tab::Open(const Items& otherItems) {
    if (_opened) return false;
    for (const Ref<Tab>& other : otherItems) {
        if (other && other != this) other->Close_Internal();
    }
    return Open_Internal();
}

bool Tab::Open_Internal() {
    // The flag changes before the event is raised, so a listener that opens this tab again gets
    // false instead of recursing.
    if (std::exchange(_opened, true)) return false;
    UpdateState();
    Opened.Raise();
    if (_menu) _menu->Open();
    return true;
}

bool Tab::Close_Internal() {
    if (!std::exchange(_opened, false)) return false;
    UpdateState();
    Closed.Raise();
    if (_menu) _menu->Close();
    return true;
}

void Tab::UpdateState() {
    // Without sprite swapping `_graphics` is not touched and may stay empty.
    if (_activationType == ActivationType::SpriteSwap) _graphics->SetTexture(_opened ? _activeSprite : _inactiveSprite);
}

void TabGroup::Describe(TypeBuilder<TabGroup>& type) {
    type.Base<GroupBase<Tab>>();
    type.Field("_openAtStart", &TabGroup::_openAtStart);
}

void TabGroup::OnStart() {
    CloseAllItems();
    _openAtStart->Open();
}

}  // namespace framework
