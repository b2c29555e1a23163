#pragma once

#include <chrono>
#include <optional>

namespace engine {

/// Measures wall-clock time, whatever the time scale. It differs from run to run, so no game rule may depend on it.
class Stopwatch {
public:
    static Stopwatch StartNew() {
        Stopwatch stopwatch;
        stopwatch.Start();
        return stopwatch;
    }

    /// Goes on from the time measured so far.
    void Start() {
        if (!_startedAt) _startedAt = Clock::now();
    }
    void Stop() {
        _measured = Elapsed();
        _startedAt.reset();
    }

    bool IsRunning() const { return _startedAt.has_value(); }
    std::chrono::nanoseconds Elapsed() const {
        return _startedAt ? _measured + (Clock::now() - *_startedAt) : _measured;
    }
    double ElapsedSeconds() const { return std::chrono::duration<double>(Elapsed()).count(); }

private:
    using Clock = std::chrono::steady_clock;

    std::optional<Clock::time_point> _startedAt;
    std::chrono::nanoseconds _measured{};
};

}  // namespace engine
