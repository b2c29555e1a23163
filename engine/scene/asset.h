#pragma once

#include <string>

#include "engine/types/describe.h"
#include "engine/types/object_store.h"

namespace engine {

/// Shared data that belongs to no scene. One loaded from content lives for the run. One made by `CreateAsset` or
/// `Instantiate` lives until it is destroyed: give it an owner with `DestroyWith`.
class Asset : public Object {
public:
    using ImpliedBase = Asset;
    static void Describe(TypeBuilder<Asset>& type);

    const std::string& Name() const override { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// Once, when the asset has been loaded, created or copied and everything that it refers to is loaded too.
    virtual void OnEnable() {}
    /// When `Destroy` takes effect; not at the end of the run.
    virtual void OnDestroy() {}

private:
    std::string _name;
};

Asset& CreateAsset(const TypeInfo& type);

/// A new asset with its default values.
template <class T>
T& CreateAsset() {
    return static_cast<T&>(CreateAsset(TypeOf<T>()));
}

}  // namespace engine
