/*
 * Rolls for a key and, on a hit, plays both effects and counts it.
 */
#include "game/progression/keys/key_drop_point.h"

#include "engine/base/random.h"

namespace game {
namespace {

const RegisterTypes<KeyDropPoint> kTypes;

}  // namespace

void KeyDropPoint::Describe(TypeBuilder<KeyDropPoint>& type) {
    type.Field("_dropRate", &KeyDropPoint::_dropRate);
    type.Field("_particleFollow", &KeyDropPoint::_particleFollow);
    type.Field("_levelKeys", &KeyDropPoint::_levelKeys);
    type.Field("_splashFX", &KeyDropPoint::_splashFX);
}

bool KeyDropPoint::TryDrop() {
    // The comparison is strict: at a rate of 0.25 a roll of 0.1 drops, and one of exactly 0.25
    // does not.
    if (!(Random::Value() < _dropRate.Value())) return false;
    Drop();
    return true;
}

void KeyDropPoint::Drop() {
    _splashFX->Play();
    _particleFollow->Play();
    // Saturating, so a full counter stays at its maximum instead of overflowing.
    _levelKeys.SetValue(SaturatingAdd(_levelKeys.Value(), 1));
}

}  // namespace game
