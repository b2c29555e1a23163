#include "framework/saving/save_system.h"

#include "framework/core/services/persistent_object.h"

namespace framework {
namespace {

const RegisterTypes<SaveSystem> kTypes;

constexpr std::string_view kDefaultsMark = " WITH DEFAULT VALUE";

}  // namespace

void SaveSystem::Describe(TypeBuilder<SaveSystem>& type) {
    type.Base<SubSystem>();
    type.Field("_enabled", &SaveSystem::_enabled);
    type.Field("_logEvents", &SaveSystem::_logEvents);
    type.Field("_directorySettings", &SaveSystem::_directorySettings);
    type.Field("_subFolders", &SaveSystem::_subFolders);
    type.Field("_currentSubFolderId", &SaveSystem::_currentSubFolderId);
    type.Field("_autosavingSettings", &SaveSystem::_autosavingSettings);
    type.Field("_saveTriggers", &SaveSystem::_saveTriggers);
    type.Field("_saves", &SaveSystem::_saves);
    type.Field("_serializationBinder", &SaveSystem::_serializationBinder);
    type.Method("SaveAll", &SaveSystem::SaveAllReportingFailure);
}

void SaveSystem::Init() {
    _allSaves.clear();
    *_container = CreateAsset<StaticContainer>();
    Container().Register(*this);
    if (_serializationBinder) Core::SetSerializationBinder(_serializationBinder->Binder());
    for (const Ref<SaveableBase>& save : _saves) save->Register(*this);
    LoadAll();

    _autoSaver = CreatePersistentObject("autosaver").AddComponent<framework::AutoSaver>();
    _autoSaver->Initialize(_autosavingSettings);
    _autoSaver->onBeforeAutoSave.Subscribe(this, &SaveSystem::SaveAllReportingFailure);
    for (Event<>& trigger : _saveTriggers) trigger.Invoked().Subscribe(this, &SaveSystem::SaveAllReportingFailure);
}

void SaveSystem::Destory() {
    for (Event<>& trigger : _saveTriggers) trigger.Invoked().Unsubscribe(this, &SaveSystem::SaveAllReportingFailure);
}

bool SaveSystem::AddSavedItem(SaveableBase& save) {
    if (_allSaves.emplace(save.ID(), save).second) return true;
    Core::Log(fmt::format("The saveID {} of {} are already exists, it must be unique!", save.ID(), save.ToString()),
              LogType::Error);
    return false;
}

bool SaveSystem::WasRefused(const SaveableBase& save) const {
    const SaveableBase* registered = GetSavedItem(save.ID());
    return registered && registered != &save;
}

std::vector<SaveableBase*> SaveSystem::GetTopLevelSaves() const {
    std::vector<SaveableBase*> saves{&Container()};
    for (const Ref<SaveableBase>& save : _saves) saves.push_back(&*save);
    return saves;
}

void SaveSystem::LoadAll() {
    if (!_enabled) return;
    std::string text = "Next Saves is loaded: \n";
    for (SaveableBase* save : GetTopLevelSaves())
        text += fmt::format("{}{}\n", save->ID(), save->Load() ? "" : kDefaultsMark);
    LogEvent(text);
}

void SaveSystem::SaveAll() {
    if (!_enabled) return;
    onBeforeSave->Raise();
    std::string text = "Next Saves is saved: \n";
    for (SaveableBase* save : GetTopLevelSaves()) {
        if (WasRefused(*save)) continue;
        save->Save();
        text += save->ID() + '\n';
    }
    LogEvent(text);
}

void SaveSystem::SaveAllReportingFailure() {
    // A full disk must not stop whatever set the save off, such as the completion of a level.
    try {
        SaveAll();
    } catch (const std::exception& failure) {
        Core::Log(fmt::format("The game could not be saved. {}", failure.what()), LogType::Error);
    }
}

void SaveSystem::Load(SaveableBase& save) {
    if (!_enabled) return;
    const bool loaded = save.Load();
    LogEvent(fmt::format("{} Loaded{}", save.ID(), loaded ? "" : fmt::format("{}\n", kDefaultsMark)));
}

void SaveSystem::Save(SaveableBase& save) {
    if (!_enabled || WasRefused(save)) return;
    save.Save();
    LogEvent(save.ID() + " Saved\n");
}

void SaveSystem::LogEvent(std::string_view text) const {
    if (_logEvents) Core::Log(text);
}

}  // namespace framework
