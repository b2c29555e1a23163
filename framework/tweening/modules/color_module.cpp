/*
 * Moves the colour or alpha of one target towards a goal, or along a gradient. Get fills in a
 * pooled module; Activate settles the overrides and the property id, then reads the target's
 * present colour into _from; OnUpdate works out a colour from the progress and writes it back.
 * ReadTarget and WriteTarget switch on the same _targetType, so a new type needs a case in both.
 * OnUpdate relies on what Activate stored, so Activate has to run first.
 */
#include "framework/tweening/modules/color_module.h"

namespace framework {
namespace {

const RegisterTypes<ColorModule> kTypes;

}  // namespace

void ColorModule::Describe(TypeBuilder<ColorModule>& type) {
    using Bind = BindBlackboardFieldAttribute;
    type.Base<ITweenModule>();
    type.Field("_targetType", &ColorModule::_targetType);
    type.Field("_modifyOnlyAlpha", &ColorModule::_modifyOnlyAlpha);
    type.Field("_materialTarget", &ColorModule::_materialTarget);
    type.Field("_useGradient", &ColorModule::_useGradient);
    type.Field("_overrideColor", &ColorModule::_overrideColor);
    type.Field("_color", &ColorModule::_color);
    type.Field("_gradient", &ColorModule::_gradient);
    type.Field("_canvasGroupTarget", &ColorModule::_canvasGroupTarget).Attribute(Bind{"canvasGroupTarget"});
    type.Field("_graphicTarget", &ColorModule::_graphicTarget).Attribute(Bind{"graphicTarget"});
    type.Field("_rendererTarget", &ColorModule::_rendererTarget).Attribute(Bind{"rendererTarget"});
    type.Field("_materialIndex", &ColorModule::_materialIndex).Attribute(Bind{"materialIndex"});
    type.Field("_colorPropertyPath", &ColorModule::_colorPropertyPath).Attribute(Bind{"propertyPath"});
    // The two override fields can be bound, while _color and _gradient cannot. They replace those
    // two only when _overrideColor is set.
    type.Field("_colorOverride", &ColorModule::_colorOverride).Attribute(Bind{"color"});
    type.Field("_gradientOverride", &ColorModule::_gradientOverride).Attribute(Bind{"gradient"});
}

// Copies the set-up only. _from, _to and _colorPorpertyId are left out, because Activate works
// them out for the copy. A new set-up field has to be added here as well as in Describe.
void ColorModule::CopyValuesTo(ColorModule& to) const {
    to._targetType = _targetType;
    to._modifyOnlyAlpha = _modifyOnlyAlpha;
    to._materialTarget = _materialTarget;
    to._useGradient = _useGradient;
    to._overrideColor = _overrideColor;
    to._color = _color;
    to._gradient = _gradient;
    to._canvasGroupTarget = _canvasGroupTarget;
    to._graphicTarget = _graphicTarget;
    to._rendererTarget = _rendererTarget;
    to._materialIndex = _materialIndex;
    to._colorPropertyPath = _colorPropertyPath;
    to._colorOverride = _colorOverride;
    to._gradientOverride = _gradientOverride;
}

PooledModule<ColorModule> ColorModule::Get(CanvasGroup& canvasGroup, float alpha) {
    // The alpha travels in a black colour. The black itself is not written, since WriteTarget
    // hands a canvas group nothing but the alpha.
    return Get(nullptr, TargetType::CanvasGroup, true, &canvasGroup, nullptr, nullptr, nullptr, 0,
               kBlack.WithAlpha(alpha), "");
}

PooledModule<ColorModule> ColorModule::Get(Graphic& graphic, const ColorAggregator& to, bool modifyOnlyAlpha) {
    // When the goal is a gradient, GetColor gives the aggregator's default colour, which OnUpdate
    // then leaves unused.
    return Get(to.GetGradientIfPossible(), TargetType::Graphic, modifyOnlyAlpha, nullptr, &graphic, nullptr, nullptr, 0,
               to.GetColor(), "");
}

PooledModule<ColorModule> ColorModule::Get(Material& material, const ColorAggregator& to, bool modifyOnlyAlpha) {
    return Get(to.GetGradientIfPossible(), TargetType::Material, modifyOnlyAlpha, nullptr, nullptr, &material, nullptr,
               0, to.GetColor(), "");
}

PooledModule<ColorModule> ColorModule::Get(Renderer& renderer, const ColorAggregator& to, bool modifyOnlyAlpha) {
    return Get(to.GetGradientIfPossible(), TargetType::Renderer, modifyOnlyAlpha, nullptr, nullptr, nullptr, &renderer,
               0, to.GetColor(), "");
}

PooledModule<ColorModule> ColorModule::Get(Renderer& renderer, const ColorAggregator& to, std::string_view propertyPath,
                                           int materialIndex, bool modifyOnlyAlpha) {
    // Shares the renderer slot with the overload above; the target type alone decides whether the
    // material or its property block is written.
    return Get(to.GetGradientIfPossible(), TargetType::PropertyBlock, modifyOnlyAlpha, nullptr, nullptr, nullptr,
               &renderer, materialIndex, to.GetColor(), propertyPath);
}

PooledModule<ColorModule> ColorModule::Get(const Gradient* gradient, TargetType targetType, bool modifyOnlyAlpha,
                                           CanvasGroup* canvasGroup, Graphic* graphic, Material* material,
                                           Renderer* renderer, int materialIndex, const Color& color,
                                           std::string_view propertyPath) {
    auto module = GetInstance();
    module->_useGradient = gradient != nullptr;
    // Without a gradient, _gradient keeps what it held, and OnUpdate does not read it while
    // _useGradient is false.
    if (gradient) module->_gradient = *gradient;
    module->_targetType = targetType;
    module->_modifyOnlyAlpha = modifyOnlyAlpha;
    module->_canvasGroupTarget = canvasGroup;
    module->_graphicTarget = graphic;
    module->_materialTarget = material;
    module->_rendererTarget = renderer;
    module->_materialIndex = materialIndex;
    module->_color = color;
    module->_colorPropertyPath = propertyPath;
    return module;
}

void ColorModule::Activate() {
    if (_targetType == TargetType::CanvasGroup) _modifyOnlyAlpha = true;
    if (_targetType == TargetType::PropertyBlock) {
        if (_colorPropertyPath.empty()) _colorPropertyPath = "_Color";
        // Has to be set before ReadTarget below, which looks the colour up by this id.
        _colorPorpertyId = _colorPropertyPath;
    }
    // Replaces the module's own colour for good. The gradient override is instead chosen at each
    // update.
    if (_overrideColor) _color = _colorOverride;
    // The start is whatever the target shows now, so a tween that follows another goes on from
    // where that one ended.
    _from = ReadTarget();
    _to = _color;
}

void ColorModule::OnUpdate(float tweenProgress) {
    const Gradient& gradient = _overrideColor ? _gradientOverride : _gradient;
    // Unclamped, so an ease that overshoots carries the colour past its goal: from 0 to 0.5, a
    // progress of 1.1 gives 0.55. A gradient ignores _from and _to here.
    const Color color = _useGradient ? gradient.Evaluate(tweenProgress) : LerpUnclamped(_from, _to, tweenProgress);
    // With alpha only, red, green and blue come from _from at every update, so changes that others
    // make to them meanwhile are overwritten. From opaque red to clear blue, half progress gives
    // red with an alpha of 0.5.
    WriteTarget(_modifyOnlyAlpha ? _from.WithAlpha(color.a) : color);
}

Color ColorModule::ReadTarget() const {
    switch (_targetType) {
        case TargetType::CanvasGroup: return kBlack.WithAlpha(_canvasGroupTarget->Alpha());
        case TargetType::Graphic: return _graphicTarget->GetColor();
        case TargetType::Material: return _materialTarget->MainColor();
        case TargetType::Renderer: return _rendererTarget->OwnMaterial().MainColor();
        case TargetType::PropertyBlock: {
            const Color shared = _rendererTarget->SharedMaterial(_materialIndex).GetColor(_colorPorpertyId);
            // A colour already in the block hides the material's, so it is the one to start from.
            // The shared material's colour serves only when the block has none.
            return _rendererTarget->GetPropertyBlock(_materialIndex).GetColor(_colorPorpertyId).value_or(shared);
        }
    }
    // Reached only when _targetType holds a number outside the enum, as each named type returns
    // above.
    throw RangeFailure("There is no colour target of type {}", static_cast<int>(_targetType));
}

void ColorModule::WriteTarget(const Color& color) const {
    switch (_targetType) {
        case TargetType::CanvasGroup: return _canvasGroupTarget->SetAlpha(color.a);
        case TargetType::Graphic: return _graphicTarget->SetColor(color);
        case TargetType::Material: return _materialTarget->SetMainColor(color);
        case TargetType::Renderer: return _rendererTarget->OwnMaterial().SetMainColor(color);
        case TargetType::PropertyBlock: {
            // Read afresh, so that what others have put in the block stays.
            PropertyBlock block = _rendererTarget->GetPropertyBlock(_materialIndex);
            block.SetColor(_colorPorpertyId, color);
            return _rendererTarget->SetPropertyBlock(block, _materialIndex);
        }
    }
}

}  // namespace framework
