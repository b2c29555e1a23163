#pragma once

#include "engine/ui/graphics/image.h"
#include "engine/ui/pointer/pointer_listener.h"
#include "framework/data_model/menus/menu.h"

namespace framework {

/// One of a group of which a single one is opened at a time. A tap opens it, and its menu opens and closes with it.
class Tab : public GroupItemBase<Tab>, public IPointerListener {
public:
    enum class ActivationType { None, SpriteSwap };

    static void Describe(TypeBuilder<Tab>& type);

    bool IsOpened() const { return _opened; }

    using GroupItemBase::Close;
    using GroupItemBase::Open;
    bool Close(const Items& /*otherItems*/) override { return Close_Internal(); }
    bool Open(const Items& otherItems) override;

    void OnTap(const PointerEvent& /*event*/) override { Open(); }

protected:
    bool Open_Internal() override;
    bool Close_Internal() override;

private:
    void UpdateState();

    Ref<Menu> _menu;
    ActivationType _activationType = ActivationType::None;
    Ref<Image> _graphics;
    Ref<Texture> _activeSprite;
    Ref<Texture> _inactiveSprite;
    /// True at first, so that the group's first closing pass reaches every tab and its menu.
    bool _opened = true;
};

class TabGroup : public GroupBase<Tab> {
public:
    static void Describe(TypeBuilder<TabGroup>& type);

    void OnStart() override;

private:
    /// Required.
    Ref<Tab> _openAtStart;
};

}  // namespace framework
