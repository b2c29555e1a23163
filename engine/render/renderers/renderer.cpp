/*
 * Keeps the list of enabled renderers and works out what each material slot looks like. Each
 * renderer remembers its index in the list, so disabling one needs no search. A slot's look starts
 * from its shared material, and the slot's property block is applied over that. Materials and
 * blocks are separate lists, and either may be shorter than the slot count.
 */
#include "engine/render/renderers/renderer.h"

#include "engine/base/run_scoped.h"
#include "engine/scene/destroy.h"

namespace engine {
namespace {

const RegisterTypes<Renderer> kTypes;

RunScoped<std::vector<Ref<Renderer>>> sEnabled;

}  // namespace

void Renderer::Describe(TypeBuilder<Renderer>& type) {
    type.Field("materials", &Renderer::_materials);
    type.Field("castsShadows", &Renderer::_castsShadows);
    type.Field("receivesShadows", &Renderer::_receivesShadows);
    type.Field("sortOrder", &Renderer::_sortOrder);
}

std::span<const Ref<Renderer>> Renderer::All() {
    // This is a view of the live list, so enabling or disabling a renderer can invalidate it.
    return *sEnabled;
}

void Renderer::OnEnable() {
    _indexInAll = sEnabled->size();
    sEnabled->emplace_back(this);
}

void Renderer::OnDisable() {
    // The last entry moves into the freed place, so it takes over this index first. When this is
    // the last entry, both steps change nothing and it is just popped.
    sEnabled->back()->_indexInAll = _indexInAll;
    (*sEnabled)[_indexInAll] = sEnabled->back();
    sEnabled->pop_back();
}

int Renderer::SlotCount() const {
    return static_cast<int>(std::max<size_t>({1, _materials.size(), TriangleSlotCount()}));
}

void Renderer::CheckSlot(int slot) const {
    // The first slot is always there, and asking about the others builds the mesh.
    if (slot < 0 || (slot > 0 && slot >= SlotCount()))
        throw RangeFailure("{} has no material slot {}", ToString(), slot);
}

Material& Renderer::SharedMaterial(int slot) const {
    CheckSlot(slot);
    return Material::ForSlot(_materials, slot);
}

void Renderer::SetSharedMaterial(Ref<Material> material, int slot) {
    CheckSlot(slot);
    // Spelled out first, or the slots that follow would change with it.
    _materials.resize(SlotCount(), _materials.empty() ? nullptr : _materials.back());
    // With one material A on three slots, the list is A, A, A by now, so changing slot 0 leaves A
    // on the other two.
    _materials[slot] = material;
}

void Renderer::FillSlots(Ref<Material> material) {
    // Slots past the end use the last entry, so one entry will do and the mesh's slots need not be
    // counted.
    _materials.assign(std::max<size_t>(_materials.size(), 1), material);
}

Material& Renderer::OwnMaterial() {
    Material& shared = SharedMaterial();
    if (!_ownMaterial) {
        _ownMaterial = CreateAsset<Material>();
        DestroyWith(*_ownMaterial, *this);
    }
    // True on the first call, and again once another material has been set. The same copy is then
    // reused with the new name and look.
    if (_ownMaterial != &shared) {
        _ownMaterial->SetName(shared.Name());
        _ownMaterial->SetLook(shared.Look());
        SetSharedMaterial(_ownMaterial);
    }
    return *_ownMaterial;
}

PropertyBlock Renderer::GetPropertyBlock(int slot) const {
    CheckSlot(slot);
    return std::cmp_less(slot, _blocks.size()) ? _blocks[slot] : PropertyBlock();
}

void Renderer::SetPropertyBlock(const PropertyBlock& block, int slot) {
    CheckSlot(slot);
    _blocks.resize(std::max<size_t>(_blocks.size(), slot + 1));
    _blocks[slot] = block;
}

Surface Renderer::LookOf(int slot) const {
    return GetPropertyBlock(slot).AppliedTo(SharedMaterial(slot).Look());
}

}  // namespace engine
