/*
 * Registers the star with the image whose object `SetActive` switches on or off.
 */
#include "game/progression/rating/rate_us_star.h"

namespace game {
namespace {

const RegisterTypes<RateUsStar> kTypes;

}  // namespace

void RateUsStar::Describe(TypeBuilder<RateUsStar>& type) {
    type.Field("_activeImage", &RateUsStar::_activeImage);
}

}  // namespace game
