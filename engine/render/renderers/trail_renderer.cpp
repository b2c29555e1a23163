/*
 * Drops marks behind a moving object and presents them as ribbon points, from the object back to
 * the tail. Each late frame ages the marks, adds one once the object has moved far enough, then
 * removes or slides the oldest.
 */
#include "engine/render/renderers/trail_renderer.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

const RegisterTypes<TrailRenderer> kTypes;

}  // namespace

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& type) {
    type.Base<RibbonRenderer>();
    type.Field("lifetime", &TrailRenderer::_lifetime);
    type.Field("spacing", &TrailRenderer::_spacing);
}

void TrailRenderer::OnLateFrame() {
    for (Mark& mark : _marks) mark.age += Time::Delta();
    const Vec3 position = Node().Position();
    if (_marks.empty() || glm::distance(_marks.back().position, position) >= _spacing) _marks.push_back({position});
    while (_marks.size() > 1 && _marks[1].age >= _lifetime) _marks.erase(_marks.begin());

    // The tail slides towards the next mark, so that it does not shorten in jumps.
    Mark& tail = _marks.front();
    // The next mark is younger than the lifetime here. With a lifetime of 0.4, a tail aged 0.5 and
    // a next mark aged 0.3, the tail moves halfway and its age returns to 0.4.
    const Mark next = _marks.size() > 1 ? _marks[1] : Mark{position};
    if (tail.age > _lifetime)
        tail = {Lerp(tail.position, next.position, InverseLerp(tail.age, next.age, _lifetime)), _lifetime};
}

void TrailRenderer::OnDisable() {
    RibbonRenderer::OnDisable();
    Clear();
}

Vec3 TrailRenderer::WorldPoint(size_t index) const {
    // With three marks, index 1 reads mark 1 and index 2 reads mark 0, the tail.
    return index == 0 ? Node().Position() : _marks[_marks.size() - 1 - index].position;
}

}  // namespace engine
