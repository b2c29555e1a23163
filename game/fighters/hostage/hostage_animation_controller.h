/*
 * Turns the stages of a hostage's behaviour into animator triggers. Each starter passes its own
 * configurable name to `SetTrigger`, which hands it straight to the animator, so `_controller` has
 * to be set before the first call.
 */
#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "game/fighters/character/character_module.h"

namespace game {

/// Steers a hostage's animator.
class HostageAnimationController : public CharacterModule {
public:
    static void Describe(TypeBuilder<HostageAnimationController>& type);

    void StartHelp() { SetTrigger(_helpTrigger); }
    void StartHappy() { SetTrigger(_happyTrigger); }
    void StartRun() { SetTrigger(_runTrigger); }
    void SetTrigger(const std::string& key) { _controller->SetTrigger(key); }

protected:
    void Init() override {}

private:
    Ref<Animator> _controller;
    std::string _helpTrigger = "Help";
    std::string _happyTrigger = "Happy";
    std::string _runTrigger = "Run";
};

}  // namespace game
