/*
 * Decides once in a run whether this process may write to the data folder, by taking an exclusive
 * lock on a file there and holding its descriptor until the run ends. The constructor of `Claim`
 * settles the answer and may leave a complaint, which the first `IsOurs` call logs. `SetAside`
 * asks the same question before it touches a file.
 */
#include "engine/platform/data_folder.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/run_scoped.h"
#include "engine/scene/application.h"

namespace engine {
namespace {

/// The lock of one run, let go of when the run ends.
class Claim {
public:
    Claim() {
        std::error_code ignored;
        std::filesystem::create_directories(Application::DataPath(), ignored);
        const std::filesystem::path path = DataFolder::LockPath();
        // O_CLOEXEC matters because flock belongs to the open file: a child process that inherited
        // the descriptor could keep the folder locked after the game had ended.
        constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
        _descriptor = open(path.c_str(), O_RDWR | O_CREAT | kFlags, 0600);
        // A lock made before the folder became read-only still works.
        if (_descriptor < 0) _descriptor = open(path.c_str(), O_RDONLY | kFlags);
        if (_descriptor >= 0 && flock(_descriptor, LOCK_EX | LOCK_NB) == 0) return;

        // Read before another call can overwrite it. EWOULDBLOCK is flock's answer when the lock
        // is held elsewhere.
        const int error = errno;
        _ours = error != EWOULDBLOCK;
        _complaint = _ours ? fmt::format(
                                 "The data folder cannot be locked, so another copy of the game could write "
                                 "to it too. Could not lock {}: {}",
                                 path.string(), std::generic_category().message(error))
                           : fmt::format("{}. The folder is {}", DataFolder::kInUse, Application::DataPath().string());
    }
    Claim(const Claim&) = delete;
    Claim& operator=(const Claim&) = delete;
    ~Claim() {
        if (_descriptor >= 0) close(_descriptor);
    }

    /// Not logged while the claim is made: a listener of the log may write, and ask again.
    bool IsOurs() {
        // The exchange empties the complaint before the log sees it, so a listener that asks again
        // finds nothing left to report.
        if (!_complaint.empty()) Log::Warning(std::exchange(_complaint, ""));
        return _ours;
    }

private:
    int _descriptor = -1;
    bool _ours = true;
    std::string _complaint;
};

}  // namespace

bool DataFolder::IsOurs() {
    static RunScoped<Claim> claim;
    return claim->IsOurs();
}

std::filesystem::path DataFolder::LockPath() {
    return Application::DataPath() / "lock";
}

std::string DataFolder::SetAside(const std::filesystem::path& path) {
    if (!IsOurs()) return "The file is left as it is.";
    try {
        return fmt::format("The file is kept as {}.", SetFileAside(path).string());
    } catch (const FileFailure& failure) {
        return fmt::format("{}.", failure.what());
    }
}

}  // namespace engine
