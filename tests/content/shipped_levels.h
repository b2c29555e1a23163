#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/build_info.h"
#include "engine/content/content_files.h"

namespace game {

/// The paths of the shipped levels, in the order of their numbers.
inline std::vector<std::string> ShippedLevels() {
    std::vector<std::string> levels;
    for (const std::string& path : ContentFiles::Current().List("levels")) {
        if (path.starts_with("levels/level_")) levels.push_back(path);
    }
    std::ranges::sort(levels);
    return levels;
}

/// A shipped level's sections, as `LevelTest::BootLevel` takes them: its text after the line of its base.
inline std::string ShippedLevelSections(const std::string& level) {
    std::ifstream file(std::filesystem::path(BuildInfo::kContentFolder) / (level + ".yaml"));
    std::stringstream text;
    text << file.rdbuf();
    const std::string base = "  - {from: level/base}";
    const std::string all = text.str();
    return all.substr(all.find(base) + base.size());
}

}  // namespace game
