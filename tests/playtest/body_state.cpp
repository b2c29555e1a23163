/*
 * Feeds the position and rotation of each rigidbody found in the scenes into the playtest's state
 * hash, as the source named "bodies".
 */
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "tests/playtest/state_hash.h"

namespace playtest {
namespace {

void AddBodies(StateHash& hash) {
    for (const Rigidbody* body : Scenes::FindComponents<Rigidbody>()) {
        hash.Add(body->Position());
        hash.Add(body->Rotation());
    }
}

const StateSource kBodies{"bodies", &AddBodies};

}  // namespace
}  // namespace playtest
