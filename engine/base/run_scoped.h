#pragma once

#include <cstddef>
#include <vector>

namespace engine {

/// The storage of all class-wide state during one run. The engine owns one; at most one exists at a time.
/// Values are made on first use and destroyed in the reverse order.
class RunScope {
public:
    RunScope();
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;
    ~RunScope();

    static bool Exists() { return _current != nullptr; }

private:
    template <class T>
    friend class RunScoped;

    /// One per `RunScoped`: the value of the present run, and how to destroy it.
    struct Cell {
        void* value = nullptr;
        void (*destroy)(void*) = nullptr;
    };

    static void Fill(Cell& cell, void* (*make)(), void (*destroy)(void*));

    static RunScope* _current;
    std::vector<Cell*> _filled;
};

/// Class-wide state with a static face, whose value belongs to the running engine: each run starts with a fresh,
/// default-constructed `T`. Declare it static, as in `static inline RunScoped<CallbackList<>> sDied;`. Main thread
/// only.
template <class T>
class RunScoped {
public:
    constexpr RunScoped() = default;
    RunScoped(const RunScoped&) = delete;
    RunScoped& operator=(const RunScoped&) = delete;

    T& operator*() const {
        if (!_cell.value) [[unlikely]] {
            RunScope::Fill(
                _cell, []() -> void* { return new T(); }, [](void* value) { delete static_cast<T*>(value); });
        }
        return *static_cast<T*>(_cell.value);
    }
    T* operator->() const { return &**this; }

    /// The value if this run has made it and not yet destroyed it, or null. Destructors use this.
    T* Find() const { return static_cast<T*>(_cell.value); }

private:
    mutable RunScope::Cell _cell;
};

}  // namespace engine
