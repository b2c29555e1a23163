/*
 * Measures how far two constrained bodies are from where their joint wants them, and writes one
 * solver row for each direction that needs an impulse. The constructor works out the pivots' gap
 * and the relative rotation once, and the Add methods read these to fill the caller's span from
 * the front. A row's bias is the speed of B relative to A that the solver should reach along it,
 * so positive impulses push B along the row's axis and A against it. The span must have room for
 * all the rows added.
 */
#include "engine/physics/simulation/row_builder.h"

#include "engine/physics/simulation/body.h"

namespace engine::simulation {
namespace {

/// A hard row mends this share of its error in each substep, at no more than the given speed.
constexpr float kErrorMending = 0.5f;
constexpr float kFastestMending = 20;
/// A limit gets a row from this many radians before its stop.
constexpr float kLimitReach = 0.3f;
constexpr float kNarrowestCone = 0.01f;
constexpr std::array kAxes{kRight, kUp, kForward};

bool AllAre(const std::array<JointMotion, 3>& motions, JointMotion motion) {
    return motions == std::array{motion, motion, motion};
}

}  // namespace

RowBuilder::RowBuilder(const ConstraintSettings& settings, const Body& a, const Body& b, std::span<Row> rows,
                       float seconds)
    : _settings(settings),
      _rows(rows),
      _seconds(seconds),
      _leverA(a.LeverTo(settings.frameA.position)),
      _leverB(b.LeverTo(settings.frameB.position)),
      _gap(b.CenterOfMass() - a.CenterOfMass() + _leverB - _leverA) {
    const Quat frameA = a.Rotation() * settings.frameA.rotation;
    _axesA = glm::mat3_cast(frameA);
    _relative = glm::conjugate(frameA) * b.Rotation() * settings.frameB.rotation;
}

void RowBuilder::AddDrives(const Quat& target) {
    const auto acts = [](const JointDrive& drive) {
        return drive.maximumForce > 0 && (drive.positionSpring > 0 || drive.positionDamper > 0);
    };
    if (!acts(_settings.twistDrive) && !acts(_settings.swingDrive)) return;
    // The rotation that leads from the target to the present pose, as an axis times an angle in
    // frame A, so each component is the error about one axis.
    const Vec3 error = RotationVector(_relative * glm::conjugate(target));
    for (int i = 0; i < 3; ++i) {
        const JointDrive& drive = i == 0 ? _settings.twistDrive : _settings.swingDrive;
        if (!acts(drive)) continue;
        Row& row = AddAngular(Row::kDriveSlots + i, kAxes[i]);
        MakeSoft(row, error[i], drive.positionSpring, drive.positionDamper);
        // Rows are bounded by impulse, not force, hence the factor of time: a force of 100 over
        // 0.005 seconds allows 0.5 either way.
        row.highest = drive.maximumForce * _seconds;
        row.lowest = -row.highest;
    }
}

void RowBuilder::AddAngularStops() {
    if (AllAre(_settings.angular, JointMotion::Free)) return;
    if (AllAre(_settings.angular, JointMotion::Locked)) {
        const Vec3 error = RotationVector(_relative);
        for (int i = 0; i < 3; ++i) MakeHard(AddAngular(Row::kAngularSlots + 2 * i, kAxes[i]), error[i]);
        return;
    }
    const Vec3 twistAxis = _relative * kRight;
    AddTwistStop(twistAxis);
    AddSwingStops(twistAxis);
}

void RowBuilder::AddTwistStop(const Vec3& twistAxis) {
    // Twist has no meaning near a swing of half a turn.
    if (_settings.angular[0] == JointMotion::Free || twistAxis.x < -0.9f) return;
    // Turning about this axis changes the twist at an equal rate even when the joint is swung.
    // Without swing it is plain kRight, (2, 0, 0) / 2. The check above keeps the divisor at 0.1 or
    // more.
    const Vec3 axis = (twistAxis + kRight) / (1 + twistAxis.x);
    // A quaternion and its negative are the same rotation. Moving the sign of w onto x picks the
    // shorter way round, so the twist stays within half a turn.
    const float twist = 2 * std::atan2(_relative.x * Sign(_relative.w), std::abs(_relative.w));
    if (_settings.angular[0] == JointMotion::Locked) return MakeHard(AddAngular(Row::kAngularSlots, axis), twist);

    const float middle = (_settings.twistLow + _settings.twistHigh) / 2;
    const float offMiddle = btNormalizeAngle(twist - middle);
    // Only the nearer stop matters. With limits -0.2 and 0.6 the middle is 0.2, so a twist of 0.5
    // is 0.3 off and has 0.1 of room; the upper stop then gets the second slot and a reversed
    // axis.
    const float room = _settings.twistHigh - middle - std::abs(offMiddle);
    if (room < kLimitReach) MakeLimit(AddAngular(Row::kAngularSlots + (offMiddle >= 0), axis * -Sign(offMiddle)), room);
}

void RowBuilder::AddSwingStops(const Vec3& twistAxis) {
    const Vec2 direction(-twistAxis.z, twistAxis.y);
    const float sine = glm::length(direction);
    // The vector's length is the sine of the swing, and is rescaled here to the angle itself. The
    // arc tangent still holds beyond a quarter turn, and a tiny sine is not divided by.
    const Vec2 swing = sine < 1e-6f ? direction : direction * (std::atan2(sine, twistAxis.x) / sine);
    if (_settings.angular[1] == JointMotion::Limited && _settings.angular[2] == JointMotion::Limited) {
        return AddSwingCone(swing);
    }
    for (int i = 1; i < 3; ++i) {
        const int slot = Row::kAngularSlots + 2 * i;
        const float angle = swing[i - 1];
        const float room = _settings.swingLimits[i - 1] - std::abs(angle);
        if (_settings.angular[i] == JointMotion::Locked) {
            MakeHard(AddAngular(slot, kAxes[i]), angle);
        } else if (_settings.angular[i] == JointMotion::Limited && room < kLimitReach) {
            MakeLimit(AddAngular(slot + (angle >= 0), kAxes[i] * -Sign(angle)), room);
        }
    }
}

/// The two swing limits are the half axes of an ellipse.
void RowBuilder::AddSwingCone(const Vec2& swing) {
    const float angle = glm::length(swing);
    if (angle < 1e-4f) return;
    const Vec2 direction = swing / angle;
    const Vec2 limits = glm::max(_settings.swingLimits, kNarrowestCone);
    const Vec2 outward = glm::normalize(direction / (limits * limits));
    // The distance to the ellipse along the swing is projected onto the ellipse's normal, as the
    // row pushes along that normal. For limits (0.5, 0.2) and swing (0.4, 0) it is (0.5 - 0.4) * 1
    // = 0.1.
    const float room = (1 / glm::length(direction / limits) - angle) * glm::dot(outward, direction);
    if (room < kLimitReach) MakeLimit(AddAngular(Row::kAngularSlots + 2, -Vec3(0, outward)), room);
}

void RowBuilder::AddLinearStops() {
    // Where B may slide, A is pushed at the place that B has slid to.
    const Vec3 leverA = AllAre(_settings.linear, JointMotion::Locked) ? _leverA : _leverA + _gap;
    for (int i = 0; i < 3; ++i) {
        const int slot = Row::kLinearSlots + 2 * i;
        const float offset = glm::dot(_gap, _axesA[i]);
        if (_settings.linear[i] == JointMotion::Locked) {
            MakeHard(AddLinear(slot, _axesA[i], leverA), offset);
        } else if (_settings.linear[i] == JointMotion::Limited) {
            // Each side has its own slot, so the impulse remembered for one stop does not warm
            // start the opposite one.
            MakeLimit(AddLinear(slot + (offset >= 0), _axesA[i] * -Sign(offset), leverA),
                      _settings.linearLimit - std::abs(offset));
        }
    }
}

void RowBuilder::AddTether() {
    const Tether& tether = _settings.tether;
    if (tether.spring <= 0 && tether.damper <= 0) return;
    if (tether.minDistance <= 0 && tether.maxDistance <= 0) {
        for (int i = 0; i < 3; ++i) {
            MakeSoft(AddLinear(Row::kLinearSlots + 2 * i, kAxes[i], _leverA), _gap[i], tether.spring, tether.damper);
        }
        return;
    }
    const float distance = glm::length(_gap);
    // Positive when stretched, negative when squeezed, and zero in between: with distances 1 to 2,
    // a gap of 2.5 gives 0.5 and a gap of 0.4 gives -0.6.
    const float error = distance - Clamp(distance, tether.minDistance, tether.maxDistance);
    if (error == 0 || distance < 1e-6f) return;
    MakeSoft(AddLinear(Row::kLinearSlots + 1, _gap / distance, _leverA), error, tether.spring, tether.damper);
}

Row& RowBuilder::AddAngular(int slot, const Vec3& axis) {
    const Vec3 worldAxis = _axesA * axis;
    return _rows[_count++] = {slot, Vec3(0), worldAxis, worldAxis};
}

Row& RowBuilder::AddLinear(int slot, const Vec3& direction, const Vec3& leverA) {
    return _rows[_count++] = {slot, direction, glm::cross(leverA, direction), glm::cross(_leverB, direction)};
}

void RowBuilder::MakeHard(Row& row, float error) const {
    // An error of 0.01 over 0.005 seconds asks for a speed of -1. The clamp keeps a large error
    // from flinging the bodies: 0.5 would ask for -50 and gets -20.
    row.bias = Clamp(-error * kErrorMending / _seconds, -kFastestMending, kFastestMending);
}

void RowBuilder::MakeSoft(Row& row, float error, float spring, float damper) const {
    // An implicit spring: the force is taken from the error and speed at the end of the substep,
    // which keeps stiff springs stable. With 0.01 seconds, spring 100 and damper 1, resistance is
    // 2, softness 50 and bias -50 times the error. The floor avoids dividing by zero.
    const float resistance = std::max(_seconds * spring + damper, 1e-9f);
    row.softness = 1 / (_seconds * resistance);
    row.bias = -error * spring / resistance;
}

void RowBuilder::MakeLimit(Row& row, float room) const {
    row.lowest = 0;
    if (room > 0) {
        // A negative bias lets the bodies approach just fast enough to reach the stop by the end
        // of the substep: room 0.1 over 0.005 seconds allows 20. Past the stop, room is negative
        // and MakeHard yields a positive, separating speed.
        row.bias = -room / _seconds;
    } else {
        MakeHard(row, room);
    }
}

}  // namespace engine::simulation
