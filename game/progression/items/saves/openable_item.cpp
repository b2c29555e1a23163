/*
 * Clamps progress to 0..1 and latches the opened flag once it is full.
 */
#include "game/progression/items/saves/openable_item.h"

#include <cmath>
#include <utility>

#include "engine/base/math/scalar.h"

namespace game {

void OpenableItem<>::SetProgress(float value) {
    // From 0.4, a value of 1.3 raises `ProgressChanged` with 0.4 and 1, then `Opened`.
    _lastProgress = std::exchange(_progress, Clamp01(value));
    ProgressChanged.Raise(*this, _lastProgress, _progress);
    if (_opened || _progress < 1) return;
    _opened = true;
    Opened.Raise(*this);
}

void OpenableItem<>::Restore(float progress, bool opened) {
    _progress = std::isnan(progress) ? 0 : Clamp01(progress);
    _opened = opened;
}

}  // namespace game
