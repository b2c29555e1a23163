/*
 * Converts save values to bytes and back, and wraps the standard folder operations so that
 * failures become a `FileFailure` naming the path. The binder and the surrogates are shared by all
 * callers, so a binder must be set before the first read that needs it.
 */
#include "framework/saving/service/save_core.h"

#include <random>

#include "engine/base/files.h"
#include "engine/base/guid.h"
#include "engine/base/run_scoped.h"
#include "framework/saving/format/nrbf.h"

namespace framework {
namespace {

namespace fs = std::filesystem;

RunScoped<std::shared_ptr<const TypeBinder>> installedBinder;
RunScoped<SurrogateSelector> surrogates;

void RequireBinary(SaveCore::SerializationType type) {
    // The type is a described setting, so a value outside the enum is stopped here before any
    // bytes are made or parsed.
    if (type != SaveCore::SerializationType::Binary) throw Failure("Invalid serialization type");
}

void Check(const std::error_code& error, std::string_view action, const fs::path& path) {
    if (error) throw FileFailure("Could not {} {}: {}", action, path.string(), error.message());
}

}  // namespace

std::string SaveCore::Serialize(SerializationType type, const SaveValue& root) {
    RequireBinary(type);
    return WriteNrbf(root);
}

SaveValue SaveCore::Deserialize(SerializationType type, std::string_view bytes) {
    RequireBinary(type);
    // The reader borrows the binder as a raw pointer, null when none was set.
    return ReadNrbf(bytes, installedBinder->get());
}

void SaveCore::SetSerializationBinder(std::shared_ptr<const TypeBinder> binder) {
    *installedBinder = std::move(binder);
}

SurrogateSelector& SaveCore::Surrogates() {
    return *surrogates;
}

void SaveCore::Log(std::string_view message, LogType logType) {
    Log::Write(logType, fmt::format("{}: {}", "SaveSystem", message));
}

void SaveCore::CreateFolder(const fs::path& path) {
    std::error_code error;
    // A folder that already exists is not an error.
    fs::create_directories(path, error);
    Check(error, "create", path);
}

bool SaveCore::FolderExists(const fs::path& path) {
    std::error_code error;
    // An error while asking, such as denied access, also counts as no folder.
    return fs::is_directory(path, error);
}

void SaveCore::RenameFolder(const fs::path& path, const fs::path& newPath) {
    std::error_code error;
    fs::rename(path, newPath, error);
    Check(error, "move", path);
}

void SaveCore::CopyFolderWithFiles(const fs::path& from, const fs::path& to) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(from, error)) {
        // Without copy options an existing target is an error, so nothing is overwritten. Nested
        // folders are skipped.
        if (entry.is_regular_file(error)) fs::copy_file(entry.path(), to / entry.path().filename(), error);
        // Checked on every pass, because the next call would reset the error.
        Check(error, "copy", entry.path());
    }
    // Catches a source that could not be opened, where the loop body never ran.
    Check(error, "list", from);
}

std::string SaveCore::GenerateUniqueName() {
    // Folders outlast the run, so their names must not repeat with its seed.
    std::random_device entropy;
    // Widened to 64 bits before the shift, so the first draw fills the upper half and the second
    // the lower.
    RandomGenerator generator(uint64_t{entropy()} << 32 | entropy());
    return Guid::New(generator).ToString();
}

}  // namespace framework
