#pragma once

#include <vector>

#include "engine/base/collections/ordered_set.h"
#include "engine/base/log.h"
#include "framework/core/pools/component_pool.h"

namespace framework {

/// A component pool that also knows which elements are taken. Ending while any of them lives is logged as an error.
template <class T = Component>
class ComponentRecordPool : public ComponentPool<T> {
public:
    using ComponentPool<T>::ComponentPool;

    ~ComponentRecordPool() override {
        ForgetDestroyed();
        if (!_activeElements.IsEmpty()) Log::Error("Active elements in {0} were not released!", this->ToString());
    }

    /// In taking order. One that was destroyed while taken reads as none until the next element is taken.
    const std::vector<Ref<T>>& ActiveElements() const { return _activeElements.Elements(); }

    /// Releases the taken elements, in taking order.
    void ReleaseAll() {
        ForgetDestroyed();
        PooledList<Ref<T>> taken;
        taken.assign(_activeElements.begin(), _activeElements.end());
        for (const Ref<T>& element : taken) {
            // One element's hook may have released another.
            if (element && _activeElements.Contains(element)) this->Release(element);
        }
    }

    /// Also destroys the taken elements, without their hooks.
    void Clear() override {
        for (const Ref<T>& element : _activeElements) {
            if (element) Destroy_Internal(*element, false);
            this->underlyingPool.ForgetTaken();
        }
        _activeElements.Clear();
        ComponentPool<T>::Clear();
    }

protected:
    void OnGetObject(T& element) override { OnGet_Internal(element, true); }
    void OnReleaseObject(T& element) override { OnRelease_Internal(element, true); }
    void DestroyObject(T& element) override { Destroy_Internal(element, true); }

    void OnGet_Internal(T& element, bool addToActives) {
        ForgetDestroyed();
        if (addToActives) _activeElements.Add(element);
        ComponentPool<T>::OnGetObject(element);
    }

    void OnRelease_Internal(T& element, bool removeFromActives) {
        if (removeFromActives) _activeElements.Remove(element);
        ComponentPool<T>::OnReleaseObject(element);
    }

    void Destroy_Internal(T& element, bool removeFromActives) {
        if (removeFromActives) _activeElements.Remove(element);
        ComponentPool<T>::DestroyObject(element);
    }

private:
    void ForgetDestroyed() {
        const size_t destroyed = _activeElements.RemoveIf([](const Ref<T>& element) { return !element; });
        for (size_t i = 0; i < destroyed; ++i) this->underlyingPool.ForgetTaken();
    }

    OrderedSet<Ref<T>> _activeElements;
};

}  // namespace framework
