#pragma once

#include "engine/render/renderers/renderer.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/graphic.h"
#include "framework/tweening/modules/aggregators.h"
#include "framework/tweening/modules/tween_module.h"

namespace framework {

/// Takes a colour, or only its alpha, to a goal or through a gradient.
class ColorModule final : public TweenModule<ColorModule> {
public:
    /// `Renderer` is the renderer's own copy of its first material.
    enum class TargetType { CanvasGroup, Graphic, Material, Renderer, PropertyBlock };

    static void Describe(TypeBuilder<ColorModule>& type);

    static PooledModule<ColorModule> Get(CanvasGroup& canvasGroup, float alpha);
    static PooledModule<ColorModule> Get(Graphic& graphic, const ColorAggregator& to, bool modifyOnlyAlpha = false);
    static PooledModule<ColorModule> Get(Material& material, const ColorAggregator& to, bool modifyOnlyAlpha = false);
    static PooledModule<ColorModule> Get(Renderer& renderer, const ColorAggregator& to, bool modifyOnlyAlpha = false);
    /// Through the renderer's property block. An empty path is "_Color".
    static PooledModule<ColorModule> Get(Renderer& renderer, const ColorAggregator& to, std::string_view propertyPath,
                                         int materialIndex, bool modifyOnlyAlpha = false);
    /// `gradient` is null for a plain colour.
    static PooledModule<ColorModule> Get(const Gradient* gradient, TargetType targetType, bool modifyOnlyAlpha,
                                         CanvasGroup* canvasGroup, Graphic* graphic, Material* material,
                                         Renderer* renderer, int materialIndex, const Color& color,
                                         std::string_view propertyPath);

    void OnUpdate(float tweenProgress) override;
    void CopyValuesTo(ColorModule& to) const override;

private:
    void Activate() override;
    Color ReadTarget() const;
    void WriteTarget(const Color& color) const;

    TargetType _targetType = TargetType::CanvasGroup;
    bool _modifyOnlyAlpha = false;
    Ref<Material> _materialTarget;
    bool _useGradient = false;
    /// Takes the blackboard's colour and gradient in place of its own.
    bool _overrideColor = false;
    Color _color;
    Gradient _gradient;
    Ref<CanvasGroup> _canvasGroupTarget;
    Ref<Graphic> _graphicTarget;
    Ref<Renderer> _rendererTarget;
    int _materialIndex = 0;
    std::string _colorPropertyPath;
    Color _colorOverride;
    Gradient _gradientOverride;

    Color _from;
    Color _to;
    PropertyId _colorPorpertyId;
};

}  // namespace framework
