#pragma once

#include "engine/base/callback_list.h"
#include "engine/physics/rigidbody.h"
#include "game/fighters/rope/rope_agent.h"

namespace game {

/// A part of a `Cage`. The body on its object stands fast until a finite rope or the cage's blast frees it.
class CageElement : public Component, public IRopeAgent {
public:
    /// False when it was free already.
    bool Destruct();
    /// Also blows it away from `center`, unless it was free already. `force` is in hundreds of newtons.
    void Destruct(const Vec3& center, float force, float radius);

    game::ConnectionConfig ConnectionConfig() const override { return {true, 0.5f, 0}; }
    void RegisterRope(Rope& rope, const Connection& connection, const ConnectedPoint& point) override;

    void OnCreate() override;
    void OnStart() override { _rigidbody->SetKinematic(true); }

    CallbackList<> onDestructedByRope;

private:
    Ref<Rigidbody> _rigidbody;
};

}  // namespace game
