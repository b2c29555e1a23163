/*
 * Finds content files in the content folders and keeps their parsed trees. `Parse` asks `_parsed`
 * first and goes to the disk through `Locate` only for a new path. Trees sit in a `std::map`,
 * whose entries do not move, so a returned reference stays good while more files are parsed.
 */
#include "engine/content/content_files.h"

#include <algorithm>
#include <set>

#include "engine/base/files.h"
#include "engine/base/run_scoped.h"
#include "engine/content/yaml_parser.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kExtension = ".yaml";

RunScoped<ContentFiles> files;

bool StaysInsideContent(const fs::path& path) {
    // Compares whole path components: "a..b/c" passes, "a/../b" does not.
    return path.is_relative() && std::ranges::find(path, "..") == path.end();
}

}  // namespace

ContentFiles& ContentFiles::Current() {
    return *files;
}

std::optional<fs::path> ContentFiles::Locate(std::string_view path) const {
    const fs::path relative = std::string(path).append(kExtension);
    if (!StaysInsideContent(relative)) return std::nullopt;
    for (const fs::path& folder : _folders) {
        std::error_code error;
        // With an error code, a folder that is missing or cannot be read counts as not having the
        // file, and the next one is tried.
        if (fs::is_regular_file(folder / relative, error)) return folder / relative;
    }
    return std::nullopt;
}

bool ContentFiles::Exists(std::string_view path) const {
    return _parsed.contains(path) || Locate(path);
}

std::vector<std::string> ContentFiles::List(std::string_view folder) const {
    std::set<std::string> paths;
    for (const fs::path& root : _folders) {
        std::error_code error;
        // A missing folder gives an empty walk here. The set sorts the paths and lists one that
        // occurs in several folders once.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, error)) {
            if (entry.path().extension() != kExtension) continue;
            // With the root "content", "content/models/robot.yaml" becomes "models/robot".
            paths.insert(entry.path().lexically_relative(root).replace_extension().generic_string());
        }
    }
    return {paths.begin(), paths.end()};
}

const DataNode& ContentFiles::Parse(std::string_view path, const DataNode* askedAt) {
    if (const auto found = _parsed.find(path); found != _parsed.end()) return found->second;

    const std::optional<fs::path> location = Locate(path);
    if (!location && askedAt) askedAt->FailUnknown("content file", path, List());
    const std::string fileName = std::string(path).append(kExtension);
    if (!location) throw ContentFailure("{}: there is no such content file", fileName);

    // The tree is stored only after it has parsed and proved to be a map, so a failed file leaves
    // nothing behind and is read again next time.
    DataNode file = ParseYaml(ReadWholeFile(*location), fileName);
    if (!file.IsMap()) file.Fail("expected an asset, a template or a scene");
    return _parsed.emplace(path, std::move(file)).first->second;
}

FileKind ContentFiles::KindOf(const DataNode& file) {
    // "type" is tested first, so a file that also has "objects" is an asset.
    if (file.Find("type")) return FileKind::Asset;
    return file.Find("objects") ? FileKind::Scene : FileKind::Template;
}

}  // namespace engine
