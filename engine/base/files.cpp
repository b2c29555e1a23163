#include "engine/base/files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDraftEnd = ".tmp";
/// What `mkostemps` replaces with letters and digits.
constexpr std::string_view kDraftMark = "XXXXXX";

[[noreturn]] void Fail(std::string_view action, const fs::path& path, std::string_view reason) {
    throw FileFailure("Could not {} {}: {}", action, path.string(), reason);
}

[[noreturn]] void FailWithSystemError(std::string_view action, const fs::path& path) {
    Fail(action, path, std::generic_category().message(errno));
}

/// A file descriptor that closes itself; negative when opening failed.
struct OpenFile {
    explicit OpenFile(int descriptor) : descriptor(descriptor) {}
    OpenFile(const fs::path& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY, 0666)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor >= 0) close(descriptor);
    }

    const int descriptor;
};

/// Opening a pipe or a device could wait, or do something, so only what was a regular file a moment ago is opened,
/// without waiting, and it must still be the same file once open.
void RequireRegular(const struct stat& status, const fs::path& path, std::string_view action) {
    if (!S_ISREG(status.st_mode)) Fail(action, path, "it is not a regular file");
}

void RequireSame(const struct stat& before, const OpenFile& file, const fs::path& path, std::string_view action) {
    struct stat status = {};
    if (fstat(file.descriptor, &status) != 0) FailWithSystemError(action, path);
    RequireRegular(status, path, action);
    if (status.st_dev != before.st_dev || status.st_ino != before.st_ino) Fail(action, path, "it was replaced");
}

void WriteAll(const OpenFile& file, const fs::path& path, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file.descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) FailWithSystemError("write", path);
        if (written > 0) bytes.remove_prefix(written);
    }
}

/// `size` bytes from the start of the file.
std::string ReadAll(const OpenFile& file, const fs::path& path, size_t size) {
    std::string bytes(size, '\0');
    for (size_t filled = 0; filled < bytes.size();) {
        const ssize_t count = pread(file.descriptor, bytes.data() + filled, bytes.size() - filled, off_t(filled));
        if (count < 0 && errno != EINTR) FailWithSystemError("read", path);
        if (count == 0) Fail("read", path, "it shrank while being read");
        if (count > 0) filled += count;
    }
    return bytes;
}

/// A new draft beside the file, under a name that no other writer has.
std::pair<int, fs::path> CreateDraft(const fs::path& path) {
    std::string name = fmt::format("{}.{}{}", path.string(), kDraftMark, kDraftEnd);
    const int descriptor = mkostemps(name.data(), int(kDraftEnd.size()), O_CLOEXEC);
    if (descriptor < 0) FailWithSystemError("create a draft of", path);
    return {descriptor, name};
}

/// Failures name the file that the draft is for, as its own name differs every time.
void WriteDraft(const OpenFile& draft, const fs::path& path, std::string_view bytes, const WriteObserver& beforeStep) {
    beforeStep(WriteStep::Write);
    WriteAll(draft, path, bytes);

    beforeStep(WriteStep::Check);
    struct stat status = {};
    if (fstat(draft.descriptor, &status) != 0) FailWithSystemError("write", path);
    if (std::cmp_not_equal(status.st_size, bytes.size()) || ReadAll(draft, path, bytes.size()) != bytes)
        Fail("write", path, "it reads back differently");

    beforeStep(WriteStep::Flush);
    if (fsync(draft.descriptor) != 0) FailWithSystemError("flush", path);
}

/// Whether a name is that of a draft of the file: its name, a dot, six letters or digits and ".tmp", or the plain
/// name and ".tmp" of earlier versions.
bool IsDraftOf(std::string_view name, std::string_view file) {
    if (!name.starts_with(file) || !name.ends_with(kDraftEnd)) return false;
    name.remove_prefix(file.size());
    name.remove_suffix(kDraftEnd.size());
    if (name.empty()) return true;
    if (name.size() != kDraftMark.size() + 1 || name[0] != '.') return false;
    return std::all_of(name.begin() + 1, name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

/// Makes a rename survive a power cut. Not every file system can, and the file is whole either way.
void FlushFolder(const fs::path& path) {
    const OpenFile folder(path, O_RDONLY | O_DIRECTORY);
    if (folder.descriptor >= 0) fsync(folder.descriptor);
}

}  // namespace

bool AnythingAt(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

std::string ReadWholeFile(const fs::path& path, size_t maxBytes) {
    struct stat status = {};
    if (stat(path.c_str(), &status) != 0) FailWithSystemError("read", path);
    RequireRegular(status, path, "read");
    if (std::cmp_greater(status.st_size, maxBytes)) Fail("read", path, fmt::format("it is over {} bytes", maxBytes));

    const OpenFile file(path, O_RDONLY | O_NONBLOCK);
    if (file.descriptor < 0) FailWithSystemError("read", path);
    RequireSame(status, file, path, "read");
    return ReadAll(file, path, status.st_size);
}

void AppendToFile(const fs::path& path, std::string_view bytes) {
    struct stat status = {};
    if (lstat(path.c_str(), &status) == 0) {
        RequireRegular(status, path, "write");
    } else if (errno != ENOENT) {
        FailWithSystemError("write", path);
    }
    // Made private to the user if it is new. A pipe put there since would fail rather than wait for a reader.
    const OpenFile file(
        open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600));
    if (file.descriptor < 0) FailWithSystemError("write", path);
    if (fstat(file.descriptor, &status) != 0) FailWithSystemError("write", path);
    RequireRegular(status, path, "write");
    WriteAll(file, path, bytes);
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes, const WriteObserver& beforeStep) {
    const WriteObserver announce = beforeStep ? beforeStep : [](WriteStep) {};
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";

    std::error_code error;
    fs::create_directories(folder, error);
    if (error) Fail("create", folder, error.message());
    announce(WriteStep::Create);
    const auto [descriptor, draft] = CreateDraft(path);
    try {
        const OpenFile file(descriptor);
        WriteDraft(file, path, bytes, announce);
        announce(WriteStep::Rename);
        if (rename(draft.c_str(), path.c_str()) != 0) FailWithSystemError("replace", path);
    } catch (...) {
        unlink(draft.c_str());
        throw;
    }
    announce(WriteStep::FlushFolder);
    FlushFolder(folder);
}

void RemoveDrafts(const fs::path& path) {
    std::error_code error;
    const std::string file = path.filename().string();
    for (const fs::directory_entry& entry : fs::directory_iterator(path.parent_path(), error)) {
        // A folder that stands in a draft's place is left, and written past.
        if (IsDraftOf(entry.path().filename().string(), file)) unlink(entry.path().c_str());
    }
}

fs::path SetFileAside(const fs::path& path) {
    fs::path kept = fs::path(path) += ".unreadable";
    for (int number = 2; AnythingAt(kept); ++number) kept = fmt::format("{}.unreadable.{}", path.string(), number);
    std::error_code error;
    fs::rename(path, kept, error);
    if (error) {
        throw FileFailure("Could not keep the unreadable file {} under another name: {}", path.string(),
                          error.message());
    }
    return kept;
}

}  // namespace engine
