/*
 * Groups the awake bodies with a union-find forest, puts to sleep the groups in which no body is
 * restless, and wakes such groups again as a whole. Begin, Link and PutStillOnesToSleep must run
 * in that order, because links are kept as positions in the list that Begin borrowed. Groups that
 * fell asleep live on in a separate sleeper list, which SpreadWaking searches for members that are
 * awake again.
 */
#include "engine/physics/simulation/islands.h"

#include <numeric>

#include "engine/physics/simulation/body.h"

namespace engine::simulation {
namespace {

constexpr float kSecondsToSleep = 0.5f;

}  // namespace

void Islands::Begin(std::span<Body* const> awake) {
    _awake = awake;
    _parents.resize(awake.size());
    std::iota(_parents.begin(), _parents.end(), size_t{0});
    for (size_t i = 0; i < awake.size(); ++i) awake[i]->_awakeIndex = i;
}

size_t Islands::RootOf(size_t index) {
    while (_parents[index] != index) index = _parents[index] = _parents[_parents[index]];
    return index;
}

void Islands::Link(const Body* a, const Body* b) {
    if (!a || !b || !a->IsAwake() || !b->IsAwake()) return;
    const size_t root = RootOf(a->_awakeIndex);
    _parents[RootOf(b->_awakeIndex)] = root;
}

void Islands::PutStillOnesToSleep() {
    _isRestless.assign(_awake.size(), false);
    for (size_t i = 0; i < _awake.size(); ++i) {
        if (_awake[i]->_restSeconds < kSecondsToSleep) _isRestless[RootOf(i)] = true;
    }
    for (size_t i = 0; i < _awake.size(); ++i) {
        if (_isRestless[RootOf(i)]) continue;
        _awake[i]->_isAsleep = true;
        _awake[i]->Halt();
        // RootOf(i) is below the body count, so advancing by that count keeps island numbers from
        // repeating across calls: from 10 with four bodies, roots give 10 to 13 and the next call
        // starts at 14.
        _sleepers.push_back({_awake[i], _nextIsland + RootOf(i)});
    }
    _nextIsland += _awake.size();
}

bool Islands::SpreadWaking() {
    const size_t sleeperCount = _sleepers.size();
    const auto isWoken = [](const Sleeper& sleeper) { return !sleeper.body->IsAsleep(); };
    for (auto woken = std::ranges::find_if(_sleepers, isWoken); woken != _sleepers.end();
         woken = std::ranges::find_if(_sleepers, isWoken)) {
        const size_t island = woken->island;
        for (const Sleeper& sleeper : _sleepers) {
            if (sleeper.island == island) sleeper.body->Wake();
        }
        // Erasing invalidates the iterator, so the search starts afresh. Each pass removes at
        // least the woken sleeper, which ends the loop.
        std::erase_if(_sleepers, [island](const Sleeper& sleeper) { return sleeper.island == island; });
    }
    return _sleepers.size() != sleeperCount;
}

void Islands::Forget(Body& body) {
    body.Wake();
    SpreadWaking();
}

}  // namespace engine::simulation
