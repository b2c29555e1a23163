#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/base/failure.h"

namespace engine {

/// A new empty folder, removed with all that it holds when this goes.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tautline-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw Failure("No temporary folder could be made");
        _path = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace engine
