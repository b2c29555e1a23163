/*
 * Splits the making of a tween into work done once and work done for each tween. `Init` copies
 * each stored module and looks up the blackboard usages of its type; `CreateTween` then takes a
 * pooled copy of each, fills it and hands it to the new tween.
 */
#include "framework/tweening/authoring/tween_modules_cache.h"

namespace framework {

std::vector<TweenModulesCache> TweenModulesCache::FromSequence(std::span<const Ref<TweenObject>> tweenObjects) {
    std::vector<TweenModulesCache> caches;
    for (const Ref<TweenObject>& tweenObject : tweenObjects) caches.emplace_back(tweenObject.Get());
    return caches;
}

std::vector<TweenModulesCache> TweenModulesCache::FromSequence(std::span<const InlineTween> inlineTweens) {
    // The range constructor builds each element through the explicit `InlineTween` constructor, so
    // an empty span gives an empty list.
    return std::vector<TweenModulesCache>(inlineTweens.begin(), inlineTweens.end());
}

TweenModulesCache::TweenModulesCache(const TweenObject* tweenObject) {
    if (tweenObject) Init(tweenObject->GetInlineTween());
}

void TweenModulesCache::Init(const InlineTween& inlineTween) {
    for (const auto& module : inlineTween.Modules())
        _usages.push_back({module->Copy(), Blackboard::GetUsages(module->Type())});
}

// The cached modules are only read here, so values filled in for one tween never reach the next.
TweenHandle TweenModulesCache::CreateTween(const BaseTweenData& data, const Blackboard& blackboard) const {
    TweenHandle handle = Tween::Create(data);
    for (const ModuleUsage& usage : _usages) {
        PooledModule<> module = usage.module->CopyPooled();
        // This must come before `AddModule`, which is given the module by move.
        blackboard.Fill(*module, usage.blackboardUsages);
        handle.AddModule(std::move(module));
    }
    return handle;
}

}  // namespace framework
