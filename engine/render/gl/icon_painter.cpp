/*
 * Takes icon textures off a shared waiting list and renders each one's model or mesh off screen.
 * The contents are gathered once with a lens wide enough for anything, measured along the viewer's
 * axes, and then drawn with a lens fitted to that box. The picture read back is blended over the
 * pixels the texture already has. Target and contents are reused from icon to icon, so icons are
 * painted one at a time.
 */
#include "engine/render/gl/icon_painter.h"

#include "engine/base/log.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// Holds a model of any size, seen from afar.
constexpr Lens kEverything{.orthographic = true, .orthographicSize = 1e4f, .nearClip = -1e4f, .farClip = 1e4f};

/// The box round the contents' vertices, along the axes of a viewer turned by `rotation`.
Bounds ExtentOf(const ViewContents& contents, const Quat& rotation) {
    // Stays unset until the first vertex, so that the box does not take in the origin by mistake.
    // Only vertices that a drawn slot's indices name are counted.
    std::optional<Bounds> extent;
    for (const auto items : {contents.Solid(), contents.SeeThrough()}) {
        for (const ViewContents::Item& item : items) {
            const auto& draw = std::get<SurfaceDraw>(item.what);
            const Mat4 toViewer = glm::mat4_cast(glm::inverse(rotation)) * draw.placed.toWorld;
            for (const uint32_t index : draw.placed.mesh->Slots()[draw.slot]) {
                const Vec3 point(toViewer * Vec4(draw.placed.mesh->vertices[index].position, 1));
                if (!extent) extent = Bounds{point, {}};
                extent->Encapsulate(point);
            }
        }
    }
    return extent.value_or(Bounds{});
}

// `fill` is the share of the picture the box takes up. A box of 2 by 1 by 4 at aspect 1 and fill
// 0.8 gives height 2 / 0.8 = 2.5 and depth 4 + 2.5 = 6.5: the box lies between 4.5 and 8.5 from
// the viewer, inside the clip range of 0 to 13. The lower bounds keep a flat or empty box, or a
// fill of zero, from dividing by zero or giving a lens without height.
View FittedView(const Bounds& extent, const Quat& rotation, float aspect, float fill) {
    const float height = std::max({extent.size.y, extent.size.x / aspect, 1e-3f}) / std::max(fill, 0.01f);
    const float depth = extent.size.z + height;
    return {{rotation * (extent.center - kForward * depth), rotation},
            {.orthographic = true, .orthographicSize = height / 2, .nearClip = 0, .farClip = 2 * depth},
            aspect};
}

/// `picture` is premultiplied by its alpha. What stays clear turns a middle grey, which fringes edges least.
void LayOver(const Bitmap& picture, Bitmap& pixels) {
    for (int y = 0; y < pixels.Size().y; ++y) {
        for (int x = 0; x < pixels.Size().x; ++x) {
            const Color above = picture.Pixel(x, y);
            const Color below = pixels.Pixel(x, y);
            // `pixels` is not premultiplied, so `below` is weighted by its alpha here and the sum
            // divided by its own alpha afterwards. Half-covering red (0.5, 0, 0, 0.5) over clear
            // is stored as (1, 0, 0) with alpha 0.5.
            const Color sum = above + below.WithAlpha(1) * (below.a * (1 - above.a));
            pixels.SetPixel(x, y, sum.a > 0 ? (sum * (1 / sum.a)).WithAlpha(sum.a) : Color{0.5f, 0.5f, 0.5f, 0});
        }
    }
}

}  // namespace

void IconPainter::PaintWaiting() {
    auto& waiting = *Texture::sWaitingIcons;
    while (!waiting.empty()) {
        const Ref<const Texture> texture = waiting.back();
        // Taken off before painting, so the loop also gets to icons that are added meanwhile, and
        // none is painted twice for one request.
        waiting.pop_back();
        if (texture) Guarded([&] { Paint(*texture); });
    }
}

void IconPainter::Paint(const Texture& texture) {
    const IconSubject& subject = *texture._icon;
    const Vec2 size = texture.Size();
    // The viewer and the sun go round the model, which stays where it is.
    const Quat rotation = (subject.model ? subject.model->Rotation() : Quat()) * glm::inverse(FromEuler(subject.turn));
    Gather(subject, {{{}, rotation}, kEverything, 1});
    const View view = FittedView(ExtentOf(_contents, rotation), rotation, size.x / size.y, subject.fill);
    // Turned along with the viewer, so the light falls from the same side of the picture whatever
    // the subject's turn.
    Lighting lighting{.sunRotation = rotation * FromEuler({38, 28, 0})};
    lighting.air.fogStart = 1e6f;
    lighting.air.hazeTop = -1e6f;

    _target.Begin(texture.Size());
    _drawer.Draw(_target, {view, _contents, lighting, {0, 0, size.x, size.y}, nullptr, false, kClear});
    _target.Finish();
    LayOver(_target.Read(), texture._pixels);
}

void IconPainter::Gather(const IconSubject& subject, const View& view) {
    _contents.Clear();
    if (subject.model) {
        for (const MeshRenderer* renderer : subject.model->GetComponentsInChildren<MeshRenderer>()) {
            if (renderer->IsEnabled()) _contents.Add(*renderer, view, nullptr);
        }
    }
    for (size_t slot = 0; subject.mesh && slot < subject.mesh->Data().Slots().size(); ++slot) {
        // The item points to the mesh's data rather than holding it, so the mesh must stay
        // unchanged until the draw is done.
        _contents.Add({{&subject.mesh->Data()}, slot, Material::ForSlot(subject.materials, slot).Look()}, 0, 0);
    }
    _contents.Sort();
}

}  // namespace engine
