#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/failure.h"

namespace engine {

/// A file could not be read or written. The message names the file and the reason.
class FileFailure : public Failure {
    using Failure::Failure;
};

inline constexpr size_t kDefaultMaxFileBytes = 64 << 20;

/// True when anything stands at the path, a link to nothing included.
bool AnythingAt(const std::filesystem::path& path);

/// Every byte of a regular file, or of one that a link leads to. Whatever else stands there (a folder, a pipe, a
/// device, a link to nothing) or a file larger than `maxBytes` is a `FileFailure` at once: reading never waits.
std::string ReadWholeFile(const std::filesystem::path& path, size_t maxBytes = kDefaultMaxFileBytes);

/// Adds bytes to the end of a regular file, which is made if missing; its folder must exist. A link or anything but a
/// regular file there is a `FileFailure`, and writing never waits for a reader.
void AppendToFile(const std::filesystem::path& path, std::string_view bytes);

/// The steps of an atomic write, in order. Until `Rename` is done, readers see the old file.
enum class WriteStep { Create, Write, Check, Flush, Rename, FlushFolder };

/// Called before each step. It may throw, or end the process, to stop the write there.
using WriteObserver = std::function<void(WriteStep)>;

/// Replaces a file so that, whenever the process or the power stops, it holds the old bytes or the new. They are
/// written beside it, in a draft of a name that no other writer uses, read back, flushed to disk and renamed over it.
/// Drafts that stopped writes left are written past. Missing folders are made.
/// A `FileFailure` means that the old file is as it was. One file must not be written by two writers at once.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         const WriteObserver& beforeStep = {});

/// Removes what stopped writes of the file left behind. Only the one writer of its folder may call it, when it is
/// not writing the file, as drafts under way are removed too.
void RemoveDrafts(const std::filesystem::path& path);

/// Renames whatever stands at the path to the first free name of "x.unreadable", "x.unreadable.2" and so on, and
/// returns that name. A `FileFailure` when it cannot.
std::filesystem::path SetFileAside(const std::filesystem::path& path);

}  // namespace engine
