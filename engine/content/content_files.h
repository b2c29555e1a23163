#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/types/data_node.h"

namespace engine {

enum class FileKind { Asset, Template, Scene };

/// The run's content files. A content path such as "templates/robot" names the file of that name plus ".yaml" in the
/// first content folder that has it. Each file is parsed once, and its tree stays where it is for the whole run.
class ContentFiles {
public:
    static ContentFiles& Current();

    void SetFolders(std::vector<std::filesystem::path> folders) { _folders = std::move(folders); }

    bool Exists(std::string_view path) const;
    /// The paths of all files at any depth in `folder`, sorted; with an empty folder, of all content.
    std::vector<std::string> List(std::string_view folder = {}) const;
    /// A `ContentFailure` when the file is missing (reported at `askedAt`, if given) or malformed.
    const DataNode& Parse(std::string_view path, const DataNode* askedAt = nullptr);

    /// A file with a "type" is an asset, one with "objects" is a scene, and any other is a template.
    static FileKind KindOf(const DataNode& file);

private:
    std::optional<std::filesystem::path> Locate(std::string_view path) const;

    std::vector<std::filesystem::path> _folders;
    std::map<std::string, DataNode, std::less<>> _parsed;
};

}  // namespace engine
