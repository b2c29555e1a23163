#pragma once

#include "engine/base/run_scoped.h"
#include "engine/render/texture/texture_layer.h"
#include "engine/scene/asset.h"

namespace engine {

class Material;
class Mesh;
class SceneObject;

/// A model that a texture is a picture of, fitted to its size and lit in the default light.
struct IconSubject {
    static void Describe(TypeBuilder<IconSubject>& type);

    /// A template, whose active renderers are drawn, or a mesh with its materials.
    Ref<SceneObject> model;
    Ref<Mesh> mesh;
    std::vector<Ref<Material>> materials;

    /// Of the model, which is seen along z.
    Vec3 turn{-15, 125, 0};
    /// The share of the picture's width or height that the model fills.
    float fill = 0.9f;
};

/// A picture painted from layers, with the icon of a model on top if it has one. Nothing is painted until needed.
class Texture : public Asset {
public:
    static void Describe(TypeBuilder<Texture>& type);

    Vec2i Size() const { return _size; }
    void SetLayers(Vec2i size, std::vector<TextureLayer> layers);

    /// What to draw with. The reference is good for as long as the texture is. An icon is added to it before the next
    /// picture is drawn, so never without a graphics context.
    const Bitmap& Pixels() const;
    /// Whether `Pixels` has painted it yet.
    bool IsPainted() const { return _painted; }
    /// Whether it shows a model, which takes a graphics context to paint.
    bool HasIcon() const { return _icon.has_value(); }
    /// Every texture that lives, loaded or made, in the order they came.
    static std::span<const Ref<Texture>> Living();

    void OnEnable() override;

private:
    friend class IconPainter;

    void CheckSize() const;

    static inline RunScoped<std::vector<Ref<const Texture>>> sWaitingIcons;

    Vec2i _size{128, 128};
    bool _repeats = false;
    std::vector<TextureLayer> _layers;
    std::optional<IconSubject> _icon;

    mutable Bitmap _pixels;
    mutable bool _painted = false;
};

}  // namespace engine
