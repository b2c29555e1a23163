#pragma once

#include "game/game.h"

namespace game {

class LevelSection;

/// Whatever takes part in the section whose trigger box it stands in. An actor overrides what it cares about.
class ILevelActor {
public:
    virtual ~ILevelActor() = default;

    /// The first of the actor's colliders entered the box.
    virtual void OnSectionEnter(LevelSection& /*section*/) {}
    /// One of its colliders left the box, even if others are still inside.
    virtual void OnSectionExit(LevelSection& /*section*/) {}
    /// The fight in its section begins. An actor that enters later is not told.
    virtual void OnActorActivated() {}
    /// Its section has been cleared.
    virtual void OnActorDeactivated() {}
};

}  // namespace game
