#pragma once

#include "engine/base/callback_list.h"
#include "engine/scene/scene_object.h"
#include "framework/core/values/optional.h"

namespace framework {

struct AutosavingSettings {
    static void Describe(TypeBuilder<AutosavingSettings>& type);

    /// Seconds of scaled time.
    Optional<float> autosaveInterval{120};
    bool onApplicationQuit = true;
    bool onApplicationLooseFocus = false;
    bool onApplicationPause = false;
};

/// Says when it is time to save: on an interval, and when the application quits, pauses or loses focus.
class AutoSaver : public Component {
public:
    /// Also keeps its object across scene loads.
    void Initialize(const AutosavingSettings& settings);
    void InvokeSave();

    void OnFrame() override;
    void OnFocus(bool focused) override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    bool saveAllowed = true;
    CallbackList<> onBeforeAutoSave;

private:
    AutosavingSettings _settings;
    float _timePassed = 0;
};

}  // namespace framework
