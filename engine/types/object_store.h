#pragma once

#include <memory>
#include <vector>

#include "engine/types/object.h"

namespace engine {

/// Owns every object of a run. An object ends in two steps: it is retired, so that references to it read as none, and
/// its memory is freed later, at a point where no call can still be using it.
class ObjectStore {
public:
    static ObjectStore& Current();

    /// A default instance of `type`, which must be a concrete kind of `Object`.
    Object& Create(const TypeInfo& type);
    void Retire(Object& object);
    void RetireAll();
    void FreeRetired();

    size_t LiveCount() const { return _live.size(); }

    ~ObjectStore();

private:
    std::vector<std::unique_ptr<Object>> _live;
    std::vector<std::unique_ptr<Object>> _retired;
};

}  // namespace engine
