#pragma once

#include "game/fighters/rope/rope.h"

namespace game {

/// Remembers one tie of a rope, to undo it later. Ropes are pooled, so by then the rope itself may be holding
/// something else.
class RopeTie {
public:
    RopeTie() = default;
    explicit RopeTie(const Connection& connection) : _connection(connection) {}

    /// Sends the rope back to its pool, unless it has been untied since.
    void LetGo() const {
        if (_connection) _connection->PointA.Rope->DestroyConnectionAndReturnToPool();
    }

private:
    Ref<const Connection> _connection;
};

}  // namespace game
