#pragma once

#include <iterator>

#include "framework/core/modules/module_interfaces.h"

namespace framework {

/// The modules of an owner that are an `M`, a class or an interface. The search runs when a walk begins, and a module
/// that is destroyed during the walk is passed over.
template <class TOwner, class M>
class ModuleRange {
public:
    class Iterator {
    public:
        explicit Iterator(ModuleList<TOwner> modules) : _modules(std::move(modules)) { Settle(); }

        M& operator*() const { return *_current; }
        void operator++() { Settle(); }
        bool operator==(std::default_sentinel_t) const { return !_current; }

    private:
        void Settle() {
            _current = nullptr;
            while (!_current && _next < _modules.size()) _current = dynamic_cast<M*>(_modules[_next++].Get());
        }

        ModuleList<TOwner> _modules;
        size_t _next = 0;
        M* _current = nullptr;
    };

    explicit ModuleRange(const IModulesOwner<TOwner>& owner) : _owner(owner) {}

    Iterator begin() const { return Iterator(_owner->FindAllModules()); }
    std::default_sentinel_t end() const { return {}; }

private:
    Ref<const IModulesOwner<TOwner>> _owner;
};

/// Finds an owner's modules, in hierarchy order. Every query searches the objects again, and allocates nothing.
template <class TOwner>
class ModulesContainer {
public:
    explicit ModulesContainer(const IModulesOwner<TOwner>& owner) : _owner(owner) {}
    ModulesContainer(const ModulesContainer&) = delete;
    ModulesContainer& operator=(const ModulesContainer&) = delete;

    /// The first module that is an `M`, or null.
    template <class M>
    M* Get() const {
        const auto first = GetAll<M>().begin();
        return first == end() ? nullptr : &*first;
    }

    /// Writes what `Get` gives, none included. True when there is a module.
    template <class M>
    bool TryGet(Ref<M>& module) const {
        return bool(module = Get<M>());
    }
    template <class M>
    bool TryGet(M*& module) const {
        return (module = Get<M>()) != nullptr;
    }

    template <class M>
    ModuleRange<TOwner, M> GetAll() const {
        return ModuleRange<TOwner, M>(_owner);
    }

    ModuleList<TOwner> EnumerateAll() const { return _owner.FindAllModules(); }
    auto begin() const { return GetAll<IModule<TOwner>>().begin(); }
    std::default_sentinel_t end() const { return {}; }

private:
    /// The container is a member of its owner, so this cannot dangle.
    const IModulesOwner<TOwner>& _owner;
};

}  // namespace framework
