#pragma once

#include <span>
#include <vector>

namespace engine::simulation {

class Body;

/// Bodies that touch or are joined fall asleep together, once all have been still for a while, and wake together.
class Islands {
public:
    /// Starts with every awake body as an island of its own.
    void Begin(std::span<Body* const> awake);
    /// Does nothing unless both are awake bodies.
    void Link(const Body* a, const Body* b);
    void PutStillOnesToSleep();

    /// Wakes every body that fell asleep together with one that has since been woken. False if there was none.
    bool SpreadWaking();
    /// To be called before a body leaves the simulation.
    void Forget(Body& body);

private:
    struct Sleeper {
        Body* body;
        size_t island;
    };

    size_t RootOf(size_t index);

    std::span<Body* const> _awake;
    std::vector<size_t> _parents;
    std::vector<bool> _isRestless;
    std::vector<Sleeper> _sleepers;
    size_t _nextIsland = 0;
};

}  // namespace engine::simulation
