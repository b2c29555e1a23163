#pragma once

#include <array>

#include "framework/saving/kinds/saveable.h"
#include "game/progression/items/saves/openable_item.h"
#include "game/progression/items/weapon_item.h"

namespace game {

struct Openings {
    SaveValue ToSave() const;
    static Openings FromSave(const SaveValue& saved);

    std::array<OpenableItem<>*, 1> EnumerateOpenings() { return {&Weapon}; }

    OpenableItem<WeaponItem> Weapon{0};
};

/// The weapon that is being unlocked across levels. Once loaded, its slot holds the saved weapon, or else the
/// catalogue's first.
class ItemsOpeningSave : public Saveable<Openings> {
public:
    using Openings = game::Openings;
    template <class T = void>
    using OpenableItem = game::OpenableItem<T>;
    using OpenedCallback = Callback<OpenableItem<>&>;
    using ProgressChangedCallback = Callback<OpenableItem<>&, float, float>;

    static void Describe(TypeBuilder<ItemsOpeningSave>& type);

    /// A load replaces the openings, with their subscribers.
    Openings& Opening() { return File(); }

    void LoadDefault() override { Deserialize({}); }
    void Deserialize(Openings record) override;

private:
    Ref<ItemsSave> _itemsSave;
};

}  // namespace game
