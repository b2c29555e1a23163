#pragma once

#include <filesystem>
#include <string>

#include "engine/base/build_info.h"
#include "engine/base/files.h"
#include "framework/framework.h"

namespace framework {

/// A file of tests/data/saves, which an independent implementation of the format wrote.
inline std::string ReadSample(const std::string& fileName) {
    return ReadWholeFile(std::filesystem::path(BuildInfo::kSourceFolder) / "tests/data/saves" / fileName);
}

}  // namespace framework
