#pragma once

#include "engine/scene/scene_object.h"
#include "framework/core/delayed_call.h"
#include "framework/core/modules/modules_container.h"

namespace framework {

/// The base of an entity made of modules. `TOwner` is the deriving class itself.
template <class TOwner>
class ModulesOwnerBehaviour : public Component, public IModulesOwner<TOwner> {
public:
    const ModulesContainer<TOwner>& Modules() const override { return _modules; }

    void RegisterModule(IModule<TOwner>& module) override {
        ModuleList<TOwner> modules;
        modules.push_back(module);
        StartModules(std::move(modules));
    }

    ModuleList<TOwner> FindAllModules() const override {
        ModuleList<TOwner> modules;
        Node().template CollectComponentsInChildren<IModule<TOwner>>(modules, Search::IncludeInactive);
        return modules;
    }

    /// Gives all modules `Init`, then all `LateInit`, and in the next frame all `DelayedInit`. A failure ends that.
    void OnStart() override { StartModules(FindAllModules()); }

private:
    void StartModules(ModuleList<TOwner> modules) {
        const Ref<TOwner> owner = Cast<TOwner>(this);
        if (!owner) throw CastFailure("{} is not the {} that its modules expect", ToString(), TypeOf<TOwner>().name);

        ForEachLiving(modules, [&](IModule<TOwner>& module) { module.Init(owner); });
        ForEachLiving(modules, [](IModule<>& module) { module.LateInit(); });
        DelayedCall::WaitForFrame(this, [modules = std::move(modules)] {
            ForEachLiving(modules, [](IModule<>& module) { module.DelayedInit(); });
        });
    }

    template <class Step>
    static void ForEachLiving(const ModuleList<TOwner>& modules, const Step& step) {
        for (const Ref<IModule<TOwner>>& module : modules) {
            if (module) step(*module);
        }
    }

    ModulesContainer<TOwner> _modules{*this};
};

}  // namespace framework
