#pragma once

#include "framework/core/values/optional.h"
#include "framework/data_model/menus/group_base.h"

namespace framework {

/// A panel that is open exactly when its object is switched on.
class Menu : public GroupItemBase<Menu> {
public:
    enum class MenuType {
        /// Opens on top of whatever is open.
        Overlay,
        /// Replaces the other main menus of its group.
        Main,
    };

    static void Describe(TypeBuilder<Menu>& type);

    bool IsOpen() const { return Node().IsActiveSelf(); }

    using GroupItemBase::Close;
    using GroupItemBase::Open;
    bool Close(const Items& otherItems) override;
    bool Open(const Items& otherItems) override;

    void OnFrame() override;

protected:
    bool Open_Internal() override;
    bool Close_Internal() override;

    /// After the object has been switched, and before `Opened` or `Closed` is raised.
    virtual void OnOpen() {}
    virtual void OnClose() {}

private:
    bool IsOtherOpenMenu(const Ref<Menu>& menu) const { return menu && menu != this && menu->IsOpen(); }
    void ShowSharedContent(bool show);
    /// Shows again what a closing menu has hidden and the open ones still list.
    void RestoreSharedContent(const Items& otherItems) const;
    void MoveToTop();

    MenuType _type = MenuType::Overlay;
    /// These two are for overlays: staying above menus that open later, and closing on the Escape or back key.
    bool _keepOnTop = false;
    bool _closeOnEscape = true;
    /// Shown while this menu, or another of the group that lists it, is open.
    std::vector<Ref<SceneObject>> _sharedContent;
};

class MenuGroup : public GroupBase<Menu> {
public:
    static void Describe(TypeBuilder<MenuGroup>& type);

    void OnStart() override;

private:
    bool _closeAllAtStart = true;
    Optional<Ref<Menu>> _openAtStart;
};

}  // namespace framework
