/*
 * Keeps tween data in assets that hand it out through const accessors, so a runner reads the
 * shared data and works on copies of the modules. `Describe` is what binds the private fields for
 * loading.
 */
#pragma once

#include "engine/scene/asset.h"
#include "framework/tweening/authoring/inline_tween.h"
#include "framework/tweening/tween_sequence.h"

namespace framework {

/// A stored tween that runners share.
class TweenObject : public Asset {
public:
    static void Describe(TypeBuilder<TweenObject>& type);

    const InlineTween& GetInlineTween() const { return _inlineTween; }

private:
    InlineTween _inlineTween;
};

/// A stored sequence that runners share.
class TweenSequenceObject : public Asset {
public:
    static void Describe(TypeBuilder<TweenSequenceObject>& type);

    SequenceMode GetSequenceMode() const { return _sequenceMode; }
    // A view of the asset's own vector, valid only while that vector lives and is not resized.
    std::span<const InlineTween> InlineTweens() const { return _inlineTweens; }

private:
    SequenceMode _sequenceMode = SequenceMode::Sequential;
    std::vector<InlineTween> _inlineTweens = InlineTween::DefaultArray();
};

}  // namespace framework
