#pragma once

#include "game/progression/shop/ui_delegates.h"
#include "game/progression/shop/ui_states.h"

namespace game {

class ShopTabGroup;

/// One tab of a `ShopTabGroup`, which must list it.
class ShopTab : public Component, public IPointerListener {
public:
    static void Describe(TypeBuilder<ShopTab>& type);

    void Init(ShopTabGroup& group);

    /// Colours the tab, and shows or hides its content.
    void SetActive(bool isActive);
    void Select() { SetActive(true); }
    void Deselect() { SetActive(false); }

    void OnStart() override;
    void OnTap(const PointerEvent& event) override { Clicked.Raise(this, event); }

    CallbackList<ShopTab*, const PointerEvent&> Clicked;

private:
    UIStates::TabColors _imageColors;
    UIStates::TabColors _textColors;
    /// Optional.
    Ref<SceneObject> _content;

    Ref<ShopTabGroup> _tabGroup;
};

}  // namespace game
