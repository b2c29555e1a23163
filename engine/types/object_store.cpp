/*
 * Creates objects from their descriptions and ends them in two steps. Each live object knows its
 * index in `_live`, so retiring one moves it to `_retired` without a search; `FreeRetired`
 * destroys it later.
 */
#include "engine/types/object_store.h"

#include "engine/base/run_scoped.h"
#include "engine/types/describe.h"

namespace engine {
namespace {

RunScoped<ObjectStore> store;

}  // namespace

ObjectStore& ObjectStore::Current() {
    return *store;
}

Object& ObjectStore::Create(const TypeInfo& type) {
    if (!type.create) throw ArgumentFailure("{} is abstract and cannot be created", type.name);
    if (!type.IsA(TypeOf<Object>())) throw CastFailure("{} is not an engine object", type.name);

    // `create` returns the address of the exact type, which may differ from that of its `Object`
    // part.
    std::unique_ptr<Object> object(static_cast<Object*>(type.Upcast(type.create(), TypeOf<Object>())));
    object->_type = &type;
    object->_storeIndex = _live.size();
    return *_live.emplace_back(std::move(object));
}

void ObjectStore::Retire(Object& object) {
    if (!object.Id().IsAlive()) return;
    object.Expire();
    const size_t index = object._storeIndex;
    // The last object takes over the vacated place, so its index must change with it: retiring
    // index 1 of 5 moves object 4 to 1.
    _live.back()->_storeIndex = index;
    std::swap(_live[index], _live.back());
    _retired.push_back(std::move(_live.back()));
    _live.pop_back();
}

void ObjectStore::RetireAll() {
    while (!_live.empty()) Retire(*_live.back());
}

void ObjectStore::FreeRetired() {
    // By index, because a destructor may retire more.
    for (size_t i = 0; i < _retired.size(); ++i) {
        // Moved to a local first, so that a destructor that grows `_retired` does not disturb the
        // pointer being destroyed.
        const std::unique_ptr<Object> freed = std::move(_retired[i]);
    }
    _retired.clear();
}

ObjectStore::~ObjectStore() {
    RetireAll();
    FreeRetired();
}

}  // namespace engine
