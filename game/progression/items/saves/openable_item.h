#pragma once

#include "game/progression/items/runtime_item.h"

namespace game {

template <class T = void>
class OpenableItem;

/// An item that is being unlocked, and how far that has got.
template <>
class OpenableItem<void> : public Trackable {
public:
    virtual RuntimeItem<>& GetRuntimeItem() = 0;
    /// Whether there is an item to unlock.
    bool IsValid() { return GetRuntimeItem().GetItem() != nullptr; }

    /// 0..1.
    float Progress() const { return _progress; }
    /// Always raises `ProgressChanged`; then `Opened`, the first time since `Reset` that the progress is full.
    void SetProgress(float value);
    /// What the progress was before it was last set; 0 after a load.
    float LastProgress() const { return _lastProgress; }

    bool IsOpened() const { return _opened; }
    /// Back to no progress, silently.
    void Reset() { Restore(0, false); }
    /// Takes a saved state, silently.
    void Restore(float progress, bool opened);

    CallbackList<OpenableItem&> Opened;
    /// With the previous progress and the new.
    CallbackList<OpenableItem&, float, float> ProgressChanged;

private:
    float _progress = 0;
    float _lastProgress = 0;
    bool _opened = false;
};

template <class T>
class OpenableItem final : public OpenableItem<> {
public:
    explicit OpenableItem(float progress) { SetProgress(progress); }

    game::RuntimeItem<>& GetRuntimeItem() override { return RuntimeItem; }

    game::RuntimeItem<T> RuntimeItem;
};

}  // namespace game
