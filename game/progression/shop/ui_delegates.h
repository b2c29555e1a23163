#pragma once

#include "engine/base/callback_list.h"
#include "engine/ui/pointer/pointer_listener.h"
#include "game/game.h"

namespace game {

class ShopItemUI;
class ShopTab;

/// What hears a tap in the shop.
namespace UIDelegates {

using PointerCallback = Callback<const PointerEvent&>;
using TabPointerCallback = Callback<ShopTab*, const PointerEvent&>;
using ShopItemUIPointerCallback = Callback<ShopItemUI&, const PointerEvent&>;

}  // namespace UIDelegates
}  // namespace game
