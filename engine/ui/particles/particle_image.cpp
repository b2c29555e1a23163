/*
 * Paints the image once for each live particle, with a painter moved, turned, scaled and faded to
 * match. `OnCreate` takes the system over from its own drawing, and until then there is nothing to
 * paint, play or stop.
 */
#include "engine/ui/particles/particle_image.h"

#include "engine/ui/layout/anchor.h"
#include "engine/ui/particles/particle_painter.h"
#include "engine/ui/pointer/picking.h"

namespace engine {
namespace {

const RegisterTypes<ParticleImage> kTypes;

}  // namespace

void ParticleImage::Describe(TypeBuilder<ParticleImage>& type) {
    type.Base<Image>().ExecutionOrder(-899);
    type.Field("attractor", &ParticleImage::_attractor).Field("pull", &ParticleImage::_pull);
    type.Method("Play", &ParticleImage::Play).Method("Stop", &ParticleImage::Stop);
}

void ParticleImage::Play() {
    if (_system) _system->Play();
}

void ParticleImage::Stop() {
    if (_system) _system->Stop();
}

void ParticleImage::OnCreate() {
    _system = TakeOverParticles(Node());
}

void ParticleImage::Paint(const Painter& painter, const Rect&) const {
    if (!_system || _system->ParticleCount() == 0) return;
    const std::optional<Vec2> target = LocalAttractorPoint();
    // The image's lengths, such as its border, are those of the largest particle.
    const float side = _system->Settings().size.y;
    const Rect square = AlignInside({}, Vec2(side), Anchor::Center);
    // The image's side in world units, which a particle's size is divided by: a side of 40 at a
    // world scale of 0.5 gives 20, so a particle of size 20 is painted at scale 1.
    const float unit = side * Node().WorldScale().x;

    const auto particles = _system->Particles();
    const auto instances = _system->Instances();
    for (size_t i = 0; i < instances.size(); ++i) {
        Vec2 position(Node().PointToLocal(instances[i].position));
        if (target) position = LerpUnclamped(position, *target, _pull.Evaluate(particles[i].Age()));
        // The particle's alpha is already in the painter's opacity, so it is taken out of the
        // colour, or it would count twice.
        PaintIn(PainterForParticle(painter, Vec3(position, 0), instances[i], unit), square,
                GetColor() * instances[i].color.WithAlpha(1));
    }
}

std::optional<Vec2> ParticleImage::LocalAttractorPoint() const {
    if (!_attractor) return std::nullopt;
    // Going through the screen lets the two objects be seen by different cameras.
    return UiPicking::ScreenToLocal(Node(), UiPicking::LocalToScreen(*_attractor, {}));
}

}  // namespace engine
