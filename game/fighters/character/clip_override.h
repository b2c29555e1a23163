#pragma once

#include <string>

#include "engine/animation/clips/animation_clip.h"
#include "game/game.h"

namespace game {

/// A clip to play in place of one of the controller's, and perhaps a speed to play it at.
class IClipOverride {
public:
    virtual ~IClipOverride() = default;

    virtual AnimationClip* OriginalClip() const = 0;
    virtual AnimationClip* OverrideClip() const = 0;
    /// Whether the float parameter `SpeedHash` is set to `Speed` as well.
    virtual bool OverrideSpeed() const = 0;
    virtual int SpeedHash() const = 0;
    virtual float Speed() const = 0;
};

/// The stored part of an override. In content its fields are `OverrideClip`, `OverrideSpeed` and `Speed`.
class ClipOverride : public IClipOverride {
public:
    static void Describe(TypeBuilder<ClipOverride>& type);

    AnimationClip* OverrideClip() const override { return _overrideClip.Get(); }
    bool OverrideSpeed() const override { return _overrideSpeed; }
    int SpeedHash() const override { return _speedHash; }
    float Speed() const override { return _speed; }

protected:
    void SetSpeedHash(int speedHash) { _speedHash = speedHash; }

private:
    Ref<AnimationClip> _overrideClip;
    bool _overrideSpeed = false;
    float _speed = 0;
    int _speedHash = 0;
};

/// An override whose owner knows which clip it replaces.
class ImplicitClipOverride final : public ClipOverride {
public:
    void Init(AnimationClip* originalClip, int speedHash);
    AnimationClip* OriginalClip() const override { return _originalClip.Get(); }

private:
    Ref<AnimationClip> _originalClip;
};

/// An override that names the replaced clip and the speed parameter in content.
class ExplicitClipOverride final : public ClipOverride {
public:
    static void Describe(TypeBuilder<ExplicitClipOverride>& type);

    void Init();
    AnimationClip* OriginalClip() const override { return _originalClip.Get(); }

private:
    Ref<AnimationClip> _originalClip;
    std::string _speedParamName;
};

}  // namespace game
