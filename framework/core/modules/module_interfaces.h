#pragma once

#include "engine/base/collections/pooled.h"
#include "engine/base/ref.h"
#include "framework/framework.h"

namespace framework {

template <class TOwner = void>
class IModule;
template <class TOwner = void>
class IModulesOwner;
template <class TOwner>
class ModulesContainer;

/// A part of an entity, whatever its owner.
template <>
class IModule<void> {
public:
    virtual ~IModule() = default;
    /// After every module of the owner has had `Init`.
    virtual void LateInit() = 0;
    /// One frame after `LateInit`.
    virtual void DelayedInit() = 0;
};

/// A component that is a part of a `TOwner`, on its object or below it.
template <class TOwner>
class IModule : public IModule<> {
public:
    /// None before `Init`.
    virtual Ref<TOwner> Owner() const = 0;
    virtual void Init(const Ref<TOwner>& owner) = 0;
};

/// The result of one search. Each search has its own, so one made while another is being walked disturbs nothing.
template <class TOwner>
using ModuleList = PooledList<Ref<IModule<TOwner>>>;

template <>
class IModulesOwner<void> {
public:
    virtual ~IModulesOwner() = default;
};

/// An entity made of modules.
template <class TOwner>
class IModulesOwner : public IModulesOwner<> {
public:
    virtual const ModulesContainer<TOwner>& Modules() const = 0;
    /// Starts a module that came after the owner started: `Init` and `LateInit` now, `DelayedInit` in the next frame.
    virtual void RegisterModule(IModule<TOwner>& module) = 0;
    /// Searches afresh, in hierarchy order, inactive objects and disabled components included.
    virtual ModuleList<TOwner> FindAllModules() const = 0;

    /// Adds an `M` to the owner's own object and registers it.
    template <class M>
    M& AddNewModule() {
        M& module = dynamic_cast<TOwner&>(*this).Node().template AddComponent<M>();
        RegisterModule(module);
        return module;
    }
};

}  // namespace framework
