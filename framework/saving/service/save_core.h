#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/log.h"
#include "framework/saving/format/surrogates.h"

namespace framework {

/// The save service's file layer: the formatter with its binder and surrogates, the log's format, and folders.
/// A folder operation that fails is a `FileFailure`.
class SaveCore {
public:
    enum class SerializationType { Binary };

    static std::string Serialize(SerializationType type, const SaveValue& root);
    static SaveValue Deserialize(SerializationType type, std::string_view bytes);
    static void SetSerializationBinder(std::shared_ptr<const TypeBinder> binder);

    static SurrogateSelector& Surrogates();
    static void AddSurrogate(SurrogateSelector& selector, std::unique_ptr<SurrogateBase> surrogate) {
        selector.Add(std::move(surrogate));
    }

    static void Log(std::string_view message, LogType logType = LogType::Info);

    static void CreateFolder(const std::filesystem::path& path);
    static bool FolderExists(const std::filesystem::path& path);
    static void RenameFolder(const std::filesystem::path& path, const std::filesystem::path& newPath);
    /// The files directly inside `from`, without overwriting any.
    static void CopyFolderWithFiles(const std::filesystem::path& from, const std::filesystem::path& to);
    static std::string GenerateUniqueName();
};

}  // namespace framework
