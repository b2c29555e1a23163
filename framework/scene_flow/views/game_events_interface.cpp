/*
 * Ties three game events to entries of the bound model by numeric key, and names that model by a
 * fixed GUID.
 */
#include "framework/scene_flow/views/game_events_interface.h"

namespace framework {

std::string GameEventsInterface::GetSourceGUID() const {
    return "5afe58011731d0fc5a02e2ab8e48a58b";
}

void GameEventsInterface::CacheMembers() {
    CacheMember(_levelStarted, 1315303827);  // LevelStarted
    CacheMember(_playerDied, 446511387);     // PlayerDied
    CacheMember(_levelFailed, -778798331);   // LevelFailed
}

}  // namespace framework
