/*
 * Opens and closes panels by switching their objects on and off, and keeps content that menus
 * share visible while an open one still lists it. The public calls deal with the rest of the
 * group, while the internal ones switch a single menu and notify its listeners. Closing hides
 * shared content without asking who else needs it, so a restoring pass over the other menus has to
 * follow.
 */
#include "framework/data_model/menus/menu.h"

#include "engine/platform/input.h"

namespace framework {
namespace {

const RegisterTypes<Menu, MenuGroup> kTypes;

}  // namespace

void Menu::Describe(TypeBuilder<Menu>& type) {
    type.Base<GroupItemBase<Menu>>();
    type.Field("_type", &Menu::_type);
    type.Field("_keepOnTop", &Menu::_keepOnTop);
    type.Field("_closeOnEscape", &Menu::_closeOnEscape);
    type.Field("_sharedContent", &Menu::_sharedContent);
}

bool Menu::Open(const Items& otherItems) {
    if (IsOpen()) return false;
    for (const Ref<Menu>& other : otherItems) {
        if (_type == MenuType::Main && IsOtherOpenMenu(other) && other->_type == MenuType::Main)
            other->Close_Internal();
    }
    // The main menus just closed may have hidden elements that an open overlay lists. An opening
    // overlay closes nothing, so it needs no such pass.
    if (_type == MenuType::Main) RestoreSharedContent(otherItems);
    MoveToTop();
    Open_Internal();
    // This menu has just gone on top, so overlays that must stay above it are raised again, in
    // list order.
    for (const Ref<Menu>& other : otherItems) {
        if (IsOtherOpenMenu(other) && other->_type == MenuType::Overlay && other->_keepOnTop) other->MoveToTop();
    }
    return true;
}

bool Menu::Close(const Items& otherItems) {
    if (!Close_Internal()) return false;
    RestoreSharedContent(otherItems);
    return true;
}

bool Menu::Open_Internal() {
    if (IsOpen()) return false;
    Node().SetActive(true);
    ShowSharedContent(true);
    OnOpen();
    Opened.Raise();
    return true;
}

bool Menu::Close_Internal() {
    if (!IsOpen()) return false;
    // The object goes off first, so that listeners already find IsOpen() false.
    Node().SetActive(false);
    ShowSharedContent(false);
    OnClose();
    Closed.Raise();
    return true;
}

void Menu::OnFrame() {
    if (_type == MenuType::Overlay && _closeOnEscape && DeviceInput::KeyWentDown(Key::Escape)) Close();
}

void Menu::ShowSharedContent(bool show) {
    for (const Ref<SceneObject>& element : _sharedContent) {
        if (element) element->SetActive(show);
    }
}

void Menu::RestoreSharedContent(const Items& otherItems) const {
    for (const Ref<Menu>& other : otherItems) {
        if (IsOtherOpenMenu(other)) other->ShowSharedContent(true);
    }
}

void Menu::MoveToTop() {
    Node().SetSiblingIndex(std::numeric_limits<int>::max());
}

void MenuGroup::Describe(TypeBuilder<MenuGroup>& type) {
    type.Base<GroupBase<Menu>>();
    type.Field("_closeAllAtStart", &MenuGroup::_closeAllAtStart);
    type.Field("_openAtStart", &MenuGroup::_openAtStart);
}

void MenuGroup::OnStart() {
    // Closing comes first, or it would undo the opening below.
    if (_closeAllAtStart) CloseAllItems();
    if (_openAtStart.enabled) _openAtStart.value->Open();
}

}  // namespace framework
