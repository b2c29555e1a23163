#pragma once

#include "engine/physics/simulation/constraint.h"

namespace engine::simulation {

/// Turns a constraint's settings, and where its bodies are now, into the rows of one substep.
class RowBuilder {
public:
    RowBuilder(const ConstraintSettings& settings, const Body& a, const Body& b, std::span<Row> rows, float seconds);

    void AddDrives(const Quat& target);
    void AddAngularStops();
    void AddLinearStops();
    /// Only for a constraint whose linear motion is free.
    void AddTether();
    int Count() const { return _count; }

private:
    void AddTwistStop(const Vec3& twistAxis);
    void AddSwingStops(const Vec3& twistAxis);
    void AddSwingCone(const Vec2& swing);

    /// Starts a row about an axis of frame A, or along a world direction.
    Row& AddAngular(int slot, const Vec3& axis);
    Row& AddLinear(int slot, const Vec3& direction, const Vec3& leverA);
    void MakeHard(Row& row, float error) const;
    void MakeSoft(Row& row, float error, float spring, float damper) const;
    /// A row that only pushes, and lets the bodies use up `room` first.
    void MakeLimit(Row& row, float room) const;

    const ConstraintSettings& _settings;
    std::span<Row> _rows;
    float _seconds;
    int _count = 0;
    Mat3 _axesA;
    /// Frame B as frame A sees it.
    Quat _relative;
    Vec3 _leverA;
    Vec3 _leverB;
    /// From pivot A to pivot B.
    Vec3 _gap;
};

}  // namespace engine::simulation
