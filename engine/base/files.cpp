#include "engine/base/files.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(std::string_view action, const fs::path& path, std::string_view reason) {
    throw FileFailure("Could not {} {}: {}", action, path.string(), reason);
}

[[noreturn]] void FailWithSystemError(std::string_view action, const fs::path& path) {
    Fail(action, path, std::generic_category().message(errno));
}

/// A file descriptor that closes itself; negative when opening failed.
struct OpenFile {
    OpenFile(const fs::path& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor >= 0) close(descriptor);
    }

    const int descriptor;
};

void WriteAll(const OpenFile& file, const fs::path& path, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file.descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) FailWithSystemError("write", path);
        if (written > 0) bytes.remove_prefix(written);
    }
}

void WriteDraft(const fs::path& draft, std::string_view bytes, const WriteObserver& beforeStep) {
    beforeStep(WriteStep::Create);
    // What an interrupted write left is removed rather than opened, in case it has become a link to something else.
    unlink(draft.c_str());
    const OpenFile file(draft, O_WRONLY | O_CREAT | O_EXCL);
    if (file.descriptor < 0) FailWithSystemError("create", draft);

    beforeStep(WriteStep::Write);
    WriteAll(file, draft, bytes);

    beforeStep(WriteStep::Check);
    if (ReadWholeFile(draft, bytes.size()) != bytes) Fail("write", draft, "it reads back differently");

    beforeStep(WriteStep::Flush);
    if (fsync(file.descriptor) != 0) FailWithSystemError("flush", draft);
}

/// Makes a rename survive a power cut. Not every file system can, and the file is whole either way.
void FlushFolder(const fs::path& path) {
    const OpenFile folder(path, O_RDONLY | O_DIRECTORY);
    if (folder.descriptor >= 0) fsync(folder.descriptor);
}

}  // namespace

std::string ReadWholeFile(const fs::path& path, size_t maxBytes) {
    // Without O_NONBLOCK, opening a pipe would wait for a writer.
    const OpenFile file(path, O_RDONLY | O_NONBLOCK);
    struct stat status = {};
    if (file.descriptor < 0 || fstat(file.descriptor, &status) != 0) FailWithSystemError("read", path);
    if (!S_ISREG(status.st_mode)) Fail("read", path, "it is not a regular file");
    if (std::cmp_greater(status.st_size, maxBytes)) Fail("read", path, fmt::format("it is over {} bytes", maxBytes));

    std::string bytes(status.st_size, '\0');
    for (size_t filled = 0; filled < bytes.size();) {
        const ssize_t count = read(file.descriptor, bytes.data() + filled, bytes.size() - filled);
        if (count < 0 && errno != EINTR) FailWithSystemError("read", path);
        if (count == 0) Fail("read", path, "it shrank while being read");
        if (count > 0) filled += count;
    }
    return bytes;
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes, const WriteObserver& beforeStep) {
    const WriteObserver announce = beforeStep ? beforeStep : [](WriteStep) {};
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const fs::path draft = fs::path(path) += ".tmp";

    std::error_code error;
    fs::create_directories(folder, error);
    if (error) Fail("create", folder, error.message());
    try {
        WriteDraft(draft, bytes, announce);
        announce(WriteStep::Rename);
        if (rename(draft.c_str(), path.c_str()) != 0) FailWithSystemError("replace", path);
    } catch (...) {
        unlink(draft.c_str());
        throw;
    }
    announce(WriteStep::FlushFolder);
    FlushFolder(folder);
}

}  // namespace engine
