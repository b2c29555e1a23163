#pragma once

#include "framework/core/pools/object_pool_base.h"
#include "framework/core/pools/pool_parent_provider.h"

namespace framework {

/// A pool of components, each with its whole object: active while it is taken, and inactive under the pool's parent
/// while it is free.
template <class T = Component>
class ComponentPool : public ObjectPoolBase<T> {
public:
    /// Without a parent the pool makes one that survives scene loads, and goes when the pool does.
    explicit ComponentPool(const Ref<T>& elementTemplate, const Ref<SceneObject>& parent = nullptr,
                           const PoolConfig& config = {})
        : ObjectPoolBase<T>(elementTemplate, config), _parent(parent) {
        if (_parent) return;
        _parent = PoolParentProvider::GetParent(elementTemplate->Node().Name());
        DestroyWith(*_parent, *this);
    }

    Ref<SceneObject> Parent() const { return _parent; }

    /// When false, a released element stays under the parent that it has.
    bool SetParentOnRelease = true;

protected:
    T& CreateObject() override { return Instantiate(*this->objectSource, &*_parent); }
    void OnGetObject(T& element) override { element.Node().SetActive(true); }
    void DestroyObject(T& element) override { Destroy(element.Node()); }

    void OnReleaseObject(T& element) override {
        SceneObject& object = element.Node();
        object.SetActive(false);
        if (SetParentOnRelease && _parent && _parent != object.Parent())
            object.SetParent(_parent.Get(), Keep::WorldPose);
    }

private:
    Ref<SceneObject> _parent;
};

}  // namespace framework
