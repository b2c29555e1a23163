#include "engine/base/ref.h"

#include <algorithm>
#include <limits>

#include "engine/base/failure.h"
#include "engine/base/type_name.h"

namespace engine {
namespace {

// The table outlives every run, so that a reference left over from one engine cannot reach an object of the next.
uint32_t slotCount = 1;
uint32_t slotCapacity = 1;
uint32_t firstFreeSlot = 0;

}  // namespace

// Slot 0 is never handed out, and its generation never matches the default identity.
constinit Identity::Slot Identity::_noSlot{nullptr, 1, 0};
constinit Identity::Slot* Identity::_slots = &_noSlot;

void Identity::GrowSlots() {
    slotCapacity = std::max(4096u, slotCapacity * 2);
    Slot* grown = new Slot[slotCapacity];
    std::copy_n(_slots, slotCount, grown);
    if (_slots != &_noSlot) delete[] _slots;
    _slots = grown;
}

Identity Identity::Acquire(Trackable& target) {
    uint32_t slot = firstFreeSlot;
    if (slot != 0) {
        firstFreeSlot = _slots[slot].nextFree;
    } else {
        if (slotCount == slotCapacity) GrowSlots();
        slot = slotCount++;
        _slots[slot].generation = 1;
    }
    _slots[slot].target = &target;
    return {slot, _slots[slot].generation};
}

void Identity::Release() const {
    if (!IsAlive()) return;
    Slot& released = _slots[slot];
    released.target = nullptr;
    // A slot that has used up its generations is left out of use rather than wrapped round.
    if (++released.generation == std::numeric_limits<uint32_t>::max()) return;
    released.nextFree = firstFreeSlot;
    firstFreeSlot = slot;
}

void Trackable::Renew() {
    _identity.Release();
    _identity = Identity::Acquire(*this);
}

void ThrowNullReference(const std::type_info& type) {
    std::string name = TypeName(type);
    std::erase(name, '*');
    throw NullFailure("A reference to {} was used, but it is none or its target has been destroyed", name);
}

void ThrowNotTrackable(const std::type_info& type) {
    throw CastFailure("{} must derive from Trackable to be referenced", TypeName(type));
}

}  // namespace engine
