/*
 * Paints the label once per particle, by one of two routes that meet in `PaintParticle`. On a
 * canvas, `Paint` adds the copies to the canvas's painter. Elsewhere, `DrawInWorld` collects them
 * in a list of its own and queues that with a transform that faces the main camera.
 */
#include "engine/ui/particles/particle_text.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/particles/particle_painter.h"

namespace engine {
namespace {

const RegisterTypes<ParticleText> kTypes;

}  // namespace

void ParticleText::Describe(TypeBuilder<ParticleText>& type) {
    type.Base<Label>().ExecutionOrder(-899);
}

void ParticleText::OnCreate() {
    _system = TakeOverParticles(Node());
}

void ParticleText::OnEnable() {
    // Paired with the removal in `OnDisable`, so a disabled label is not called to draw.
    DrawQueue::Collecting().Subscribe(this, &ParticleText::DrawInWorld);
}

void ParticleText::OnDisable() {
    DrawQueue::Collecting().Unsubscribe(this, &ParticleText::DrawInWorld);
}

void ParticleText::Paint(const Painter& painter, const Rect&) const {
    if (!_system) return;
    for (const DrawInstance& particle : _system->Instances()) {
        const Vec2 position(Node().PointToLocal(particle.position));
        PaintParticle(painter, Vec3(position, 0), particle, Node().WorldScale().x);
    }
}

void ParticleText::DrawInWorld(DrawQueue& queue) {
    // On a canvas `Paint` does the work, and drawing here too would show the text twice.
    if (!_system || _system->ParticleCount() == 0 || Canvas::Of(Node())) return;
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Quat facing = camera->Node().Rotation();
    _worldList.Clear();
    for (const DrawInstance& particle : _system->Instances()) {
        // Undoes the camera's rotation, which `toWorld` below applies again. The particles so keep
        // their places in the world while their text faces the camera.
        const Vec3 position = glm::conjugate(facing) * (particle.position - Node().Position());
        PaintParticle(Painter(_worldList), position, particle, 1);
    }
    queue.Add(_worldList, {.toWorld = ComposeMatrix(Node().Position(), facing, Vec3(1)),
                           .layer = Node().GetLayer(),
                           .sortOrder = _system->Settings().sortOrder,
                           .depthTested = false});
}

void ParticleText::PaintParticle(const Painter& painter, const Vec3& position, const DrawInstance& particle,
                                 float scale) const {
    PaintIn(PainterForParticle(painter, position, particle, Format().size * scale), {},
            GetColor() * particle.color.WithAlpha(1));
}

}  // namespace engine
