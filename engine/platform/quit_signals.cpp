/*
 * The handler only sets an atomic flag, as little else is allowed inside a signal handler; the
 * program polls it through `WasSent`.
 */
#include "engine/platform/quit_signals.h"

#include <atomic>
#include <csignal>

namespace engine {
namespace {

std::atomic<bool> sWasSent = false;

}  // namespace

void QuitSignals::Catch() {
    struct sigaction action = {};
    action.sa_handler = [](int) { sWasSent = true; };
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

bool QuitSignals::WasSent() {
    return sWasSent;
}

}  // namespace engine
