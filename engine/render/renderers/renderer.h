#pragma once

#include <span>
#include <vector>

#include "engine/render/material/material.h"
#include "engine/render/mesh/placed_mesh.h"
#include "engine/scene/component.h"

namespace engine {

class View;

/// Something that cameras draw while it is enabled, with one material for each slot of its triangles. It does no work
/// between pictures.
class Renderer : public Component {
public:
    static void Describe(TypeBuilder<Renderer>& type);

    /// Those that are enabled, in no meaningful order.
    static std::span<const Ref<Renderer>> All();

    /// As they were given. Slots beyond the list use its last material, and none stands for `Material::Default`.
    const std::vector<Ref<Material>>& SharedMaterials() const { return _materials; }
    void SetSharedMaterials(const std::vector<Ref<Material>>& materials) { _materials = materials; }
    /// The material that the slot is drawn with. Throws `RangeFailure` for a slot that is not there, as do the others.
    Material& SharedMaterial(int slot = 0) const;
    void SetSharedMaterial(Ref<Material> material, int slot = 0);
    /// Gives every slot the same material.
    void FillSlots(Ref<Material> material);
    /// At least one, and enough for both its triangles and its materials.
    int SlotCount() const;

    /// The first slot's material, after making it a copy that only this renderer has and that ends with it.
    Material& OwnMaterial();

    /// The slot's overrides; an empty block when it has none. Setting an empty block removes them.
    PropertyBlock GetPropertyBlock(int slot = 0) const;
    void SetPropertyBlock(const PropertyBlock& block, int slot = 0);
    /// The slot's material with its overrides.
    Surface LookOf(int slot) const;

    bool CastsShadows() const { return _castsShadows; }
    void SetCastsShadows(bool casts) { _castsShadows = casts; }
    bool ReceivesShadows() const { return _receivesShadows; }
    /// Among see-through things, higher orders are drawn later; equal ones from far to near.
    int SortOrder() const { return _sortOrder; }

    /// A box round all that it draws now.
    virtual Bounds WorldBounds() const = 0;
    /// Its triangles as they are now. Those that have to be worked out are written to `scratch`. Ribbons turn
    /// towards `view`.
    virtual PlacedMesh CurrentShape(const View& view, MeshData& scratch) const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual size_t TriangleSlotCount() const { return 1; }

private:
    void CheckSlot(int slot) const;

    std::vector<Ref<Material>> _materials;
    bool _castsShadows = true;
    bool _receivesShadows = true;
    int _sortOrder = 0;

    std::vector<PropertyBlock> _blocks;
    Ref<Material> _ownMaterial;
    size_t _indexInAll = 0;
};

}  // namespace engine
