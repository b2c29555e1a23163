#pragma once

#include "framework/tweening/handles/tween_handle.h"

namespace framework {

/// A scope that hands a tween out through `handle` for building, and pushes it at its end. A failed push is logged.
class [[nodiscard]] TweenConstructor {
public:
    TweenConstructor(UpdateType updateType, TweenHandle tween, TweenHandle& handle)
        : _tweenHandle(std::move(tween)), _typeUpdate(updateType) {
        handle = _tweenHandle;
    }
    TweenConstructor(const BaseTweenData& data, TweenHandle& handle, UpdateType updateType = UpdateType::PerFrame)
        : TweenConstructor(updateType, Tween::Create(data), handle) {}
    TweenConstructor(float duration, TweenHandle& handle, UpdateType updateType = UpdateType::PerFrame)
        : TweenConstructor(updateType, Tween::Create(duration), handle) {}
    TweenConstructor(float duration, float delay, TweenHandle& handle, UpdateType updateType = UpdateType::PerFrame)
        : TweenConstructor(updateType, Tween::Create(duration, delay), handle) {}

    TweenConstructor(const TweenConstructor&) = delete;
    TweenConstructor& operator=(const TweenConstructor&) = delete;
    ~TweenConstructor() {
        Guarded([this] { _tweenHandle.Push(_typeUpdate); });
    }

private:
    TweenHandle _tweenHandle;
    UpdateType _typeUpdate;
};

}  // namespace framework
