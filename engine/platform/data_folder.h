#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// Which copy of the game writes to `Application::DataPath()`. Only one may: a second one started on the same folder
/// reads it, plays, and writes nothing there. The claim is a lock held on an open file, `lock` in the folder, which
/// the system lets go of however the process ends, so a killed game leaves nothing that keeps the next one out.
class DataFolder {
public:
    /// What the log and the screen say to a copy that found the folder in use.
    static constexpr const char* kInUse =
        "The data folder is in use by another copy of the game: this one plays "
        "without saving";

    /// True when this run writes to the data folder. The first call of a run claims it; one that finds it in use
    /// says so once in the log. A folder that cannot be locked at all (one that is read-only, say) counts as this
    /// run's, with a warning, as no other copy can have it.
    static bool IsOurs();

    static std::filesystem::path LockPath();

    /// Keeps a damaged file of the folder under another name, so that what replaces it loses nothing, and returns the
    /// sentence that its error line ends with: where it is kept, or why it is not. A copy that does not write leaves
    /// it where it is. `AnythingAt` tells whether it is still in the way.
    static std::string SetAside(const std::filesystem::path& path);
};

}  // namespace engine
