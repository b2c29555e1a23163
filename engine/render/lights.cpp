/*
 * Keeps the enabled suns and atmospheres, each kind in the order of enabling, and makes the
 * scene's lighting from them. Enabling a component appends it to its list, and disabling takes it
 * out wherever it stands. `CurrentLighting` reads the last entry of each list when asked, so a
 * changed sun or atmosphere shows at the next call.
 */
#include "engine/render/lights.h"

#include "engine/base/run_scoped.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

const RegisterTypes<Sun, Atmosphere> kTypes;

RunScoped<std::vector<Ref<Sun>>> sSuns;
RunScoped<std::vector<Ref<Atmosphere>>> sAtmospheres;

}  // namespace

void Sun::Describe(TypeBuilder<Sun>& type) {
    type.InnerField<&Sun::_light, &Sunlight::color>("color");
    type.InnerField<&Sun::_light, &Sunlight::intensity>("intensity");
    type.InnerField<&Sun::_light, &Sunlight::shadowStrength>("shadowStrength");
    type.InnerField<&Sun::_light, &Sunlight::shadowDistance>("shadowDistance");
}

void Sun::OnEnable() {
    sSuns->emplace_back(this);
}

void Sun::OnDisable() {
    std::erase(*sSuns, this);
}

void Atmosphere::Describe(TypeBuilder<Atmosphere>& type) {
    type.InnerField<&Atmosphere::_air, &Air::skyTop>("skyTop");
    type.InnerField<&Atmosphere::_air, &Air::skyHorizon>("skyHorizon");
    type.InnerField<&Atmosphere::_air, &Air::skyBottom>("skyBottom");
    type.InnerField<&Atmosphere::_air, &Air::ambientSky>("ambientSky");
    type.InnerField<&Atmosphere::_air, &Air::ambientGround>("ambientGround");
    type.InnerField<&Atmosphere::_air, &Air::rim>("rim");
    type.InnerField<&Atmosphere::_air, &Air::fogStart>("fogStart");
    type.InnerField<&Atmosphere::_air, &Air::fogEnd>("fogEnd");
    type.InnerField<&Atmosphere::_air, &Air::hazeTop>("hazeTop");
    type.InnerField<&Atmosphere::_air, &Air::hazeBottom>("hazeBottom");
}

void Atmosphere::OnEnable() {
    sAtmospheres->emplace_back(this);
}

void Atmosphere::OnDisable() {
    std::erase(*sAtmospheres, this);
}

Lighting CurrentLighting() {
    Lighting lighting;
    // This replaces the whole of `lighting`, its air included, so it must come before the line
    // that sets the air. If suns A and B were enabled in that order, B lights the scene, and A
    // does again once B is disabled.
    if (!sSuns->empty()) lighting = {sSuns->back()->Node().Rotation(), sSuns->back()->Light()};
    if (!sAtmospheres->empty()) lighting.air = sAtmospheres->back()->GetAir();
    return lighting;
}

}  // namespace engine
