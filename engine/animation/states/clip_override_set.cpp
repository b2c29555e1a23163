/*
 * Lays clip replacements over another controller. A lookup asks the base first and then this set's
 * own list, so sets can be stacked, and each change raises the version by which players notice it.
 */
#include "engine/animation/states/clip_override_set.h"

#include "engine/base/collections/ordered_set.h"
#include "engine/scene/destroy.h"

namespace engine {
namespace {

const RegisterTypes<ClipOverrideSet> kTypes;

}  // namespace

void ClipOverrideSet::Exchange::Describe(TypeBuilder<Exchange>& type) {
    type.Field("original", &Exchange::original).Field("replacement", &Exchange::replacement);
}

void ClipOverrideSet::Describe(TypeBuilder<ClipOverrideSet>& type) {
    type.Base<AnimatorController>();
    type.Field("base", &ClipOverrideSet::_base).Field("overrides", &ClipOverrideSet::_overrides);
    type.AfterLoad(&ClipOverrideSet::CheckBase);
}

void ClipOverrideSet::CheckBase() {
    if (!_base) throw ArgumentFailure("An override set needs a base controller");
    OrderedSet<const ClipOverrideSet*> chain;
    // Walks down the bases until one is not an override set. Meeting a set again means a loop, in
    // which `Machine` and `ClipFor` would call themselves without end.
    for (const ClipOverrideSet* set = this; set; set = Cast<ClipOverrideSet>(set->_base.Get())) {
        if (!chain.Add(set)) throw ArgumentFailure("An override set cannot be its own base");
    }
}

ClipOverrideSet& ClipOverrideSet::Create(AnimatorController& base, const Trackable& owner) {
    auto& set = CreateAsset<ClipOverrideSet>();
    set._base = base;
    DestroyWith(set, owner);
    return set;
}

void ClipOverrideSet::SetOverride(AnimationClip& original, AnimationClip* replacement) {
    // The old entry goes first, since `ClipFor` takes the first match and would never reach a
    // newer one.
    std::erase_if(_overrides, [&](const Exchange& exchange) { return exchange.original == &original; });
    if (replacement) _overrides.push_back({original, replacement});
    ++_version;
}

AnimationClip* ClipOverrideSet::ClipFor(AnimationClip* original) const {
    // Overrides match what the base plays, not what the state names. If the base turns walk into
    // run, an entry here for run applies and one for walk does not.
    AnimationClip* clip = _base->ClipFor(original);
    for (const Exchange& exchange : _overrides) {
        if (exchange.original == clip && exchange.replacement) return exchange.replacement.Get();
    }
    return clip;
}

}  // namespace engine
