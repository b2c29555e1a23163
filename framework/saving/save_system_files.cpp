/*
 * Maps save ids to files in the current sub-folder, reads and writes those files, and manages the
 * sub-folders. A write is serialized and read back in memory before the disk is touched, and an
 * unreadable file still in place is moved away first. Sub-folders are addressed by their index in
 * the list, so deleting one shifts the ids after it.
 */
#include <algorithm>

#include "engine/base/files.h"
#include "engine/platform/data_folder.h"
#include "framework/saving/save_system.h"

namespace framework {
namespace {

namespace fs = std::filesystem;

// 16 << 20 is 16,777,216 bytes. Writing and reading share this limit, so they must change
// together.
constexpr size_t kMaxSaveBytes = 16 << 20;

/// Bytes that the reader would refuse must not replace a file that it reads.
void RequireReadable(std::string_view bytes, SaveCore::SerializationType type, const std::string& path) {
    if (bytes.size() > kMaxSaveBytes) {
        throw FileFailure("Could not write {}: it would be over {} bytes, more than is read back", path, kMaxSaveBytes);
    }
    // Parses the bytes just as `LoadFile` will, including the installed binder, and drops the
    // result.
    try {
        SaveCore::Deserialize(type, bytes);
    } catch (const std::exception& failure) {
        throw FileFailure("Could not write {}: it would not read back. {}", path, failure.what());
    }
}

}  // namespace

bool SaveSystem::SaveExists(std::string_view key) const {
    return _enabled && AnythingAt(GetFilePath(key));
}

void SaveSystem::SaveFile(const SaveValue& root, std::string_view key) {
    if (!MayWrite()) return;
    if (!ContainsSave(key)) {
        Core::Log(fmt::format("Save with key {} is saved explicitly, and not contained in SaveSystem Saves list", key));
    }
    const std::string path = GetFilePath(key);
    const std::string bytes = Core::Serialize(_directorySettings.serializationType, root);
    // Has to come before the steps below: a throw here leaves the old file untouched.
    RequireReadable(bytes, _directorySettings.serializationType, path);
    // The earlier move failed, so it is tried again now. If it throws, the path stays marked and
    // nothing is written over the file.
    if (_notYetSetAside.contains(path) && AnythingAt(path)) SetFileAside(path);
    _notYetSetAside.erase(path);
    WriteFileAtomically(path, bytes);
}

SaveValue SaveSystem::LoadFile(std::string_view key) const {
    if (!_enabled) return {};
    return Core::Deserialize(_directorySettings.serializationType, ReadWholeFile(GetFilePath(key), kMaxSaveBytes));
}

void SaveSystem::SetAside(std::string_view key, std::string_view reason) {
    const std::string path = GetFilePath(key);
    const std::string outcome = DataFolder::SetAside(path);
    // Still there after the attempt, so `SaveFile` must move it before writing.
    if (MayWrite() && AnythingAt(path)) _notYetSetAside.insert(path);
    Core::Log(fmt::format("The save {} cannot be read and takes its defaults: {}. {}", key, reason, outcome),
              LogType::Error);
}

std::string SaveSystem::GetSubFolderPath(int id) const {
    // With two sub-folders, ids 0 and 1 pass, while -1 and 2 throw.
    if (id < 0 || id >= std::ssize(_subFolders)) throw RangeFailure("There is no save sub-folder {}", id);
    return GetSubFolderPath(_subFolders[id].Name());
}

std::string SaveSystem::GetSubFolderPath(std::string_view name) const {
    return fmt::format("{}{}{}", RootSavePath(), name, name.ends_with('/') ? "" : "/");
}

std::string SaveSystem::GetFilePath(std::string_view fileName) const {
    // For the container in sub-folder "save" with the default extension, this is the root path
    // plus "save/STATIC_CONTAINER.save".
    return fmt::format("{}{}{}", CurrentSavePath(), fileName, _directorySettings.extension);
}

void SaveSystem::AddSubFolder(std::string name) {
    _subFolders.emplace_back(std::move(name));
}

void SaveSystem::DeleteSubFolder(int id) {
    // Resolved first, so a bad id throws before anything is deleted.
    const std::string path = GetSubFolderPath(id);
    if (_subFolders.size() == 1) throw ArgumentFailure("The only save sub-folder cannot be deleted");
    // If this throws, the sub-folder stays in the list along with what is left of its files.
    DeleteSavesAt(path);
    _subFolders.erase(_subFolders.begin() + id);
    // The clamp keeps the id in range: with three sub-folders and 2 current, deleting 2 leaves 1
    // as the current one.
    ChangeSubFolder(_currentSubFolderId);
}

void SaveSystem::ChangeSubFolder(int id) {
    _currentSubFolderId = Clamp(id, 0, static_cast<int>(_subFolders.size()) - 1);
    LoadAll();
}

bool SaveSystem::CopySubFolder(int id) {
    const std::string source = GetSubFolderPath(id);
    AddSubFolder();
    // The new sub-folder stays in the list even when false is returned.
    if (!Core::FolderExists(source) || !DataFolder::IsOurs()) return false;
    const std::string copy = GetSubFolderPath(_subFolders.back().Name());
    Core::CreateFolder(copy);
    Core::CopyFolderWithFiles(source, copy);
    return true;
}

void SaveSystem::DeleteSavesAt(const std::string& path) const {
    if (!Core::FolderExists(path) || !DataFolder::IsOurs()) return;
    std::error_code error;
    std::vector<std::string> files;
    // Collected before the removal, since the log below needs the names afterwards.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path, error)) {
        if (entry.is_regular_file(error)) files.push_back(entry.path().string());
    }
    // Directory iteration has no set order; sorting keeps the log stable.
    std::ranges::sort(files);
    fs::remove_all(path, error);
    if (error) throw FileFailure("Could not delete {}: {}", path, error.message());

    std::string text = "Next save files was deleted:\n";
    for (const std::string& file : files) text += file + '\n';
    LogEvent(text);
}

}  // namespace framework
