#pragma once

#include "engine/base/callback_list.h"
#include "engine/base/run_scoped.h"
#include "engine/physics/rigidbody.h"
#include "game/fighters/rope/rope_agent.h"

namespace game {

/// Something worn, such as a helmet, that a rope tears off for good. It never collides with its wearer.
class DetachableEquipment : public Component, public IRopeAgent {
public:
    using DetachedCallback = Callback<DetachableEquipment&, const ConnectedPoint&>;

    static void Describe(TypeBuilder<DetachableEquipment>& type);

    bool IsDetached() const { return _isDetached; }
    /// Makes it a free body. Only the first call does anything.
    void Detach(const ConnectedPoint& point);

    game::ConnectionConfig ConnectionConfig() const override { return _connectionConfig; }
    void RegisterRope(Rope& rope, const Connection& connection, const ConnectedPoint& point) override;

    void OnCreate() override;
    void OnStart() override;

    /// In this order.
    CallbackList<DetachableEquipment&, const ConnectedPoint&> Detached;
    static inline RunScoped<CallbackList<DetachableEquipment&, const ConnectedPoint&>> sDetached;

private:
    /// It holds on until the rope's other end is tied too.
    bool _detachOnFiniteConnection = false;
    game::ConnectionConfig _connectionConfig{false, 0.5f};

    Ref<Rigidbody> _rigidbody;
    bool _isDetached = false;
};

}  // namespace game
