#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <typeinfo>

namespace engine {

class Trackable;

/// Names one trackable for as long as the process runs: a slot is reused, but never with the same generation.
/// The default identity names nothing. It says nothing about order. Main thread only.
struct Identity {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool IsAlive() const { return _slots[slot].generation == generation; }
    /// The trackable, or null when it is gone.
    Trackable* Find() const { return IsAlive() ? _slots[slot].target : nullptr; }
    bool operator==(const Identity&) const = default;

private:
    friend class Trackable;

    struct Slot {
        Trackable* target;
        uint32_t generation;
        uint32_t nextFree;
    };

    static Identity Acquire(Trackable& target);
    static void GrowSlots();
    void Release() const;

    static Slot _noSlot;
    static Slot* _slots;
};

/// The base of whatever a `Ref` can point to or a callback can live by. Every `Object` is one; a plain class derives
/// from it to get the same safety. A copy is another trackable: references stay with the original.
class Trackable {
public:
    Trackable() : _identity(Identity::Acquire(*this)) {}
    Trackable(const Trackable&) : Trackable() {}
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable() { _identity.Release(); }

    Identity Id() const { return _identity; }

protected:
    /// Makes every reference read as none from now on, though the memory stays.
    void Expire() { _identity.Release(); }
    /// Makes every reference taken so far read as none, and starts a new life. For objects that are recycled.
    void Renew();

private:
    Identity _identity;
};

[[noreturn]] void ThrowNullReference(const std::type_info& type);
[[noreturn]] void ThrowNotTrackable(const std::type_info& type);

/// The identity of a trackable, given as itself or as one of its interfaces.
template <class T>
Identity IdentityOf(const T& target) {
    if constexpr (std::is_convertible_v<const T*, const Trackable*>) {
        return static_cast<const Trackable&>(target).Id();
    } else {
        const auto* trackable = dynamic_cast<const Trackable*>(&target);
        if (!trackable) ThrowNotTrackable(typeid(target));
        return trackable->Id();
    }
}

/// A stored reference that never dangles: once its target is destroyed it reads as none, and using none throws
/// `NullFailure`. `T` is a trackable class or an interface of one; it may be incomplete where the reference is
/// declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(U* target) : _target(target), _identity(target ? IdentityOf(*target) : Identity{}) {}

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(U& target) : _target(&target), _identity(IdentityOf(target)) {}

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : _target(other.Get()), _identity(other.Id()) {}

    /// The target, or null when there is none.
    T* Get() const { return _identity.IsAlive() ? _target : nullptr; }
    explicit operator bool() const { return _identity.IsAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_identity.IsAlive()) ThrowNullReference(typeid(T*));
        return *_target;
    }

    /// What the reference was made for. Unlike the target, this still tells two destroyed targets apart.
    Identity Id() const { return _identity; }

    /// References are equal when they read the same, so a destroyed target equals none.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

private:
    T* _target = nullptr;
    Identity _identity;
};

template <class T>
Ref(T*) -> Ref<T>;
template <class T>
Ref(T&) -> Ref<T>;
template <class T>
Ref(Ref<T>) -> Ref<T>;

}  // namespace engine

template <>
struct std::hash<engine::Identity> {
    size_t operator()(engine::Identity identity) const noexcept { return identity.slot; }
};
