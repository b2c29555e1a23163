#pragma once

#include "engine/base/callback_list.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/pointer/pointer_listener.h"
#include "game/game.h"

namespace game {

/// One star of a `RateUsPanel`.
class RateUsStar : public Component, public IPointerListener {
public:
    static void Describe(TypeBuilder<RateUsStar>& type);

    /// Lights it, or puts it out.
    void SetActive(bool isActive) { _activeImage->Node().SetActive(isActive); }

    void OnTap(const PointerEvent& /*event*/) override { OnClick.Raise(*this); }

    CallbackList<RateUsStar&> OnClick;

private:
    Ref<Image> _activeImage;
};

}  // namespace game
