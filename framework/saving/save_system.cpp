/*
 * Runs the save service from start to shutdown: it registers saves by id, loads them, and writes
 * them when the autosaver or a trigger asks. The registry decides who owns an id, and a save that
 * lost its id is skipped on writing. Writing also depends on holding the data folder, while
 * loading needs just the enabled flag. One save that fails does not stop the rest of a bulk load
 * or write.
 */
#include "framework/saving/save_system.h"

#include "engine/base/files.h"
#include "engine/platform/data_folder.h"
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
    type.Method("SaveAll", &SaveSystem::SaveAll);
}

void SaveSystem::Init() {
    // Ids left from an earlier `Init` would make `AddSavedItem` refuse the same saves again.
    _allSaves.clear();
    *_container = CreateAsset<StaticContainer>();
    // Registered ahead of the listed saves, so one of them that reuses the container's id is the
    // one refused.
    Container().Register(*this);
    // Must precede `LoadAll`, because reading a file uses the installed binder.
    if (_serializationBinder) Core::SetSerializationBinder(_serializationBinder->Binder());
    for (const Ref<SaveableBase>& save : _saves) save->Register(*this);
    ClaimFolder();
    LoadAll();

    _autoSaver = CreatePersistentObject("autosaver").AddComponent<framework::AutoSaver>();
    _autoSaver->Initialize(_autosavingSettings);
    _autoSaver->onBeforeAutoSave.Subscribe(this, &SaveSystem::SaveAll);
    // Subscribed after `LoadAll`, so no trigger can write values over files that were not read
    // yet.
    for (Event<>& trigger : _saveTriggers) trigger.Invoked().Subscribe(this, &SaveSystem::SaveAll);
}

void SaveSystem::Destory() {
    for (Event<>& trigger : _saveTriggers) trigger.Invoked().Unsubscribe(this, &SaveSystem::SaveAll);
}

void SaveSystem::ClaimFolder() {
    if (!_enabled) return;
    if (!DataFolder::IsOurs()) {
        _inUseNotice = std::make_unique<InUseNotice>();
        return;
    }
    for (const SaveableBase* save : GetTopLevelSaves()) RemoveDrafts(GetFilePath(save->ID()));
}

bool SaveSystem::MayWrite() const {
    return _enabled && DataFolder::IsOurs();
}

bool SaveSystem::AddSavedItem(SaveableBase& save) {
    // `emplace` keeps the entry already there: the first save with an id owns it, and a second one
    // changes nothing.
    if (_allSaves.emplace(save.ID(), save).second) return true;
    Core::Log(fmt::format("The saveID {} of {} are already exists, it must be unique!", save.ID(), save.ToString()),
              LogType::Error);
    return false;
}

bool SaveSystem::WasRefused(const SaveableBase& save) const {
    const SaveableBase* registered = GetSavedItem(save.ID());
    // An id that nobody registered counts as not refused, so an unregistered save can still be
    // written explicitly.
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
    for (SaveableBase* save : GetTopLevelSaves()) {
        // What fails in one save, beyond its own file, is logged by `Guarded` and stops none of the others.
        bool loaded = false;
        Guarded([&] { loaded = save->Load(); });
        text += fmt::format("{}{}\n", save->ID(), loaded ? "" : kDefaultsMark);
    }
    LogEvent(text);
}

bool SaveSystem::SaveAll() {
    if (!MayWrite()) return false;
    // Listeners run before any save is serialized, so what they change is still written. A
    // listener that throws does not stop the writing.
    Guarded([] { onBeforeSave->Raise(); });
    // Each save is tried, whatever became of the ones before it, so that one bad file costs no other.
    std::string text = "Next Saves is saved: \n";
    bool savedAll = true;
    for (SaveableBase* save : GetTopLevelSaves()) {
        // A refused save is passed over without turning the result to false.
        if (WasRefused(*save)) continue;
        try {
            save->Save();
            text += save->ID() + '\n';
        } catch (const std::exception& failure) {
            savedAll = false;
            Core::Log(fmt::format("The save {} could not be written. {}", save->ID(), failure.what()), LogType::Error);
        }
    }
    LogEvent(text);
    return savedAll;
}

void SaveSystem::Load(SaveableBase& save) {
    if (!_enabled) return;
    const bool loaded = save.Load();
    LogEvent(fmt::format("{} Loaded{}", save.ID(), loaded ? "" : fmt::format("{}\n", kDefaultsMark)));
}

void SaveSystem::Save(SaveableBase& save) {
    if (!MayWrite() || WasRefused(save)) return;
    // Nothing is caught here: unlike in `SaveAll`, a failed write reaches the caller.
    save.Save();
    LogEvent(save.ID() + " Saved\n");
}

void SaveSystem::LogEvent(std::string_view text) const {
    if (_logEvents) Core::Log(text);
}

}  // namespace framework
