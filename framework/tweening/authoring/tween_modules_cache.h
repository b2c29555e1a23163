#pragma once

#include "framework/tweening/authoring/blackboard.h"
#include "framework/tweening/authoring/tween_assets.h"

namespace framework {

/// The modules of one stored tween with their bindings worked out, from which any number of tweens can be built.
class TweenModulesCache {
public:
    /// One cache for each entry, in the same order.
    static std::vector<TweenModulesCache> FromSequence(std::span<const Ref<TweenObject>> tweenObjects);
    static std::vector<TweenModulesCache> FromSequence(std::span<const InlineTween> inlineTweens);

    TweenModulesCache() = default;
    /// Empty for no asset.
    explicit TweenModulesCache(const TweenObject* tweenObject);
    explicit TweenModulesCache(const InlineTween& inlineTween) { Init(inlineTween); }

    /// A new tween, not yet pushed, whose modules have taken their start values.
    TweenHandle CreateTween(const BaseTweenData& data, const Blackboard& blackboard) const;

private:
    struct ModuleUsage {
        /// A copy, so that the cache does not depend on the life of an asset.
        std::unique_ptr<const ITweenModule> module;
        std::vector<Blackboard::BlackboardUsage> blackboardUsages;
    };

    void Init(const InlineTween& inlineTween);

    std::vector<ModuleUsage> _usages;
};

}  // namespace framework
