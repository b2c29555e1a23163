#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/run_scoped.h"
#include "framework/core/services/sub_system.h"
#include "framework/data_model/references/event.h"
#include "framework/saving/kinds/static_container.h"
#include "framework/saving/service/auto_saver.h"
#include "framework/saving/service/directory_settings.h"
#include "framework/saving/service/in_use_notice.h"

namespace framework {

/// The save service: it registers the saves, reads each from its file at start, and writes them all when the autosaver
/// or a trigger says so. A file is replaced whole or not at all, and one that cannot be read is set aside, never lost.
/// Only the copy of the game that holds the data folder writes; another one loads, plays and keeps nothing.
class SaveSystem : public SubSystem {
public:
    using Core = SaveCore;
    using Path = SavePath;
    using SubFolder = SaveSubFolder;

    static constexpr const char* DEFAULT_SUB_FOLDER_NAME = "save";
    /// At the start of every `SaveAll`.
    static inline RunScoped<CallbackList<>> onBeforeSave;

    static void Describe(TypeBuilder<SaveSystem>& type);

    /// Loose values. These two exist once the service has started.
    static StaticContainer& Container() { return **_container; }
    framework::AutoSaver& AutoSaver() const { return *_autoSaver; }

    void Init() override;
    void Destory() override;

    /// Writes every save. One that cannot be written is an error line that names its file, and the others are still
    /// written. False when one failed, or this copy does not write.
    bool SaveAll();
    void LoadAll();
    void Save(SaveableBase& save);
    void Load(SaveableBase& save);

    // The registry

    /// False, with an error line, when the id is taken.
    bool AddSavedItem(SaveableBase& save);
    bool ContainsSave(std::string_view key) const { return _allSaves.contains(key); }
    /// Null when no save has that id, or it is no `T`.
    template <class T = SaveableBase>
    T* GetSavedItem(std::string_view key) const {
        const auto found = _allSaves.find(key);
        return found != _allSaves.end() ? Cast<T>(found->second.Get()) : nullptr;
    }
    /// True for a save whose id belongs to another. The file of that id is not its to write or move.
    bool WasRefused(const SaveableBase& save) const;
    /// The container, then the listed saves; not those inside packages.
    std::vector<SaveableBase*> GetTopLevelSaves() const;

    // Files, for the save kinds

    bool SaveExists(std::string_view key) const;
    void SaveFile(const SaveValue& root, std::string_view key);
    /// Null while the service is switched off.
    SaveValue LoadFile(std::string_view key) const;
    /// Reports the key's file as unreadable and keeps it under another name.
    void SetAside(std::string_view key, std::string_view reason);

    // Folders. Their paths end with a slash.

    std::string RootSavePath() const { return _directorySettings.path.ToString(); }
    std::string CurrentSavePath() const { return GetSubFolderPath(_currentSubFolderId); }
    std::string GetSubFolderPath(int id) const;
    std::string GetSubFolderPath(std::string_view name) const;
    std::string GetFilePath(std::string_view fileName) const;
    int CurrentSubFolderId() const { return _currentSubFolderId; }

    void AddSubFolder(std::string name = Core::GenerateUniqueName());
    /// The only one left cannot be deleted.
    void DeleteSubFolder(int id);
    /// Clamps the id, and loads every save from there.
    void ChangeSubFolder(int id);
    /// Adds a sub-folder with the files of `id`; false when that has no folder yet, or this copy does not write.
    bool CopySubFolder(int id);

    /// Saves in memory keep their values. A copy that does not write deletes nothing.
    void DeleteSavesAt(const std::string& path) const;
    void DeleteCurrentSave() const { DeleteSavesAt(CurrentSavePath()); }
    void DeleteAllSaves() const { DeleteSavesAt(RootSavePath()); }

    /// False while switched off, or in a copy of the game that found the data folder in use.
    bool MayWrite() const;

private:
    /// Takes the data folder for this copy and clears what stopped writes left there, or puts up the notice that
    /// nothing is saved.
    void ClaimFolder();
    void LogEvent(std::string_view text) const;

    static inline RunScoped<Ref<StaticContainer>> _container;

    bool _enabled = true;
    bool _logEvents = true;
    DirectorySettings _directorySettings;
    std::vector<SubFolder> _subFolders{SubFolder(DEFAULT_SUB_FOLDER_NAME)};
    int _currentSubFolderId = 0;
    AutosavingSettings _autosavingSettings;
    std::vector<Event<>> _saveTriggers;
    std::vector<Ref<SaveableBase>> _saves;
    Ref<SerializationBinderObject> _serializationBinder;

    std::map<std::string, Ref<SaveableBase>, std::less<>> _allSaves;
    Ref<framework::AutoSaver> _autoSaver;
    /// Unreadable files that could not be moved yet, and so must not be written over.
    std::set<std::string> _notYetSetAside;
    std::unique_ptr<InUseNotice> _inUseNotice;
};

}  // namespace framework
