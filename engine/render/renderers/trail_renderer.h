#pragma once

#include "engine/render/renderers/ribbon_renderer.h"

namespace engine {

/// A ribbon from its object back through where that has lately been, in scaled time.
class TrailRenderer : public RibbonRenderer {
public:
    static void Describe(TypeBuilder<TrailRenderer>& type);

    /// Forgets where it has been. Call it after moving the object somewhere else at a stroke.
    void Clear() { _marks.clear(); }

    void OnLateFrame() override;
    void OnDisable() override;

private:
    struct Mark {
        Vec3 position;
        float age = 0;
    };

    /// The object stands in for the newest mark, which may lie too close to it to give a direction.
    size_t PointCount() const override { return _marks.size(); }
    Vec3 WorldPoint(size_t index) const override;

    /// In seconds.
    float _lifetime = 0.4f;
    /// The least distance between two marks.
    float _spacing = 0.1f;
    /// The oldest first.
    std::vector<Mark> _marks;
};

}  // namespace engine
