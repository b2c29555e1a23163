#pragma once

#include "engine/base/callback_list.h"
#include "engine/base/run_scoped.h"
#include "engine/render/texture/texture.h"
#include "engine/scene/asset.h"
#include "engine/scene/instantiate.h"
#include "framework/core/values/guid_field.h"
#include "game/game.h"

namespace game {

/// What is saved of one item.
struct ItemPersistentState {
    static ItemPersistentState Default() { return {}; }
    bool operator==(const ItemPersistentState&) const = default;

    /// The player owns it.
    bool Opened = false;
};

class IIconProvider {
public:
    virtual ~IIconProvider() = default;
    /// May be null.
    virtual Texture* GetIcon() const = 0;
};

/// Something that the player can own and equip. Saves and slots know it by its id, so that must never change.
class Item : public Asset, public IIconProvider {
public:
    /// The item, its old state and its new one.
    using PersistentStateChangedCallback = Callback<Item&, ItemPersistentState, ItemPersistentState>;

    static void Describe(TypeBuilder<Item>& type);

    const std::string& GUID() const { return _guid.Value(); }

    ItemPersistentState GetPersistentState() const { return _persistentState; }
    /// A change raises `sPersistenStateChanged`, then `PersistenStateChanged`.
    void SetPersistentState(ItemPersistentState newState);

    Texture* GetIcon() const override { return _icon.Get(); }
    /// Shown while the item is not owned; may be null.
    Texture* GetClosedIcon() const { return _closedIcon.Get(); }

    static inline RunScoped<CallbackList<Item&, ItemPersistentState, ItemPersistentState>> sPersistenStateChanged;
    CallbackList<Item&, ItemPersistentState, ItemPersistentState> PersistenStateChanged;

protected:
    /// A copy of the template at its parent's origin, which knows that it came from this item.
    template <class T>
    T& Spawn(const T& itemTemplate, SceneObject* parent) {
        T& spawned = Instantiate(itemTemplate, parent);
        spawned.Node().SetLocalPose(Vec3(0), Quat());
        spawned.SetItemSource(this);
        return spawned;
    }

private:
    GUIDField _guid = GUIDField::Default();
    Ref<Texture> _icon;
    Ref<Texture> _closedIcon;

    ItemPersistentState _persistentState;
};

}  // namespace game
