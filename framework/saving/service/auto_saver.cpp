/*
 * Turns frame time and application events into save requests: each handler checks its own setting,
 * then goes through `InvokeSave`, where `saveAllowed` can block them all.
 */
#include "framework/saving/service/auto_saver.h"

#include "engine/scene/time.h"

namespace framework {

void AutosavingSettings::Describe(TypeBuilder<AutosavingSettings>& type) {
    type.Field("autosaveInterval", &AutosavingSettings::autosaveInterval);
    type.Field("onApplicationQuit", &AutosavingSettings::onApplicationQuit);
    type.Field("onApplicationLooseFocus", &AutosavingSettings::onApplicationLooseFocus);
    type.Field("onApplicationPause", &AutosavingSettings::onApplicationPause);
}

void AutoSaver::Initialize(const AutosavingSettings& settings) {
    _settings = settings;
    Node().KeepAcrossScenes();
}

void AutoSaver::InvokeSave() {
    if (saveAllowed) onBeforeAutoSave.Raise();
}

void AutoSaver::OnFrame() {
    // While the interval is off, the time already counted is kept, not reset.
    if (!_settings.autosaveInterval.enabled) return;
    _timePassed += Time::Delta();
    if (_timePassed < _settings.autosaveInterval.value) return;
    // The overshoot is dropped: at an interval of 120, reaching 121 saves once and starts again
    // from 0, not 1.
    _timePassed = 0;
    InvokeSave();
}

void AutoSaver::OnFocus(bool focused) {
    if (!focused && _settings.onApplicationLooseFocus) InvokeSave();
}

void AutoSaver::OnPause(bool paused) {
    if (paused && _settings.onApplicationPause) InvokeSave();
}

void AutoSaver::OnQuit() {
    if (_settings.onApplicationQuit) InvokeSave();
}

}  // namespace framework
