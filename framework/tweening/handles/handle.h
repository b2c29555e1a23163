#pragma once

#include <memory>

#include "engine/base/failure.h"
#include "engine/base/ref.h"
#include "framework/framework.h"

namespace framework {

/// Holds a trackable target until `DisposeStrongReference`, and from then on only observes it. Copies are the same
/// handle: they share the hold, which also ends with the last of them.
template <class T>
class Handle {
public:
    Handle() = default;
    explicit Handle(std::shared_ptr<T> target) : _observed(target.get()) {
        if (target) _hold = std::make_shared<std::shared_ptr<void>>(std::move(target));
    }
    template <std::derived_from<T> U>
    Handle(const Handle<U>& other) : _observed(other._observed), _hold(other._hold) {}

    bool IsAlive() const { return bool(_observed); }
    /// Null when the target is gone.
    T* GetValue() const { return _observed.Get(); }
    bool TryGetValue(T*& value) const {
        value = GetValue();
        return IsAlive();
    }
    /// A `NullFailure` when the target is gone.
    T& Require() const { return *_observed; }

    /// A failure when nothing is held.
    void DisposeStrongReference() const {
        if (!_hold || !*_hold) throw Failure("Strong reference is already dispossed");
        _hold->reset();
    }

private:
    template <class U>
    friend class Handle;

    Ref<T> _observed;
    std::shared_ptr<std::shared_ptr<void>> _hold;
};

}  // namespace framework
