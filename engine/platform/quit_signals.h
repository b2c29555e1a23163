#pragma once

namespace engine {

/// Turns SIGINT and SIGTERM into a request, so that they end the game as closing its window does.
class QuitSignals {
public:
    static void Catch();
    static bool WasSent();
};

}  // namespace engine
