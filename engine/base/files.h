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

/// Every byte of a regular file. One that is missing, unreadable or larger than `maxBytes` is a `FileFailure`.
std::string ReadWholeFile(const std::filesystem::path& path, size_t maxBytes = kDefaultMaxFileBytes);

/// The steps of an atomic write, in order. Until `Rename` is done, readers see the old file.
enum class WriteStep { Create, Write, Check, Flush, Rename, FlushFolder };

/// Called before each step. It may throw, or end the process, to stop the write there.
using WriteObserver = std::function<void(WriteStep)>;

/// Replaces a file so that, whenever the process or the power stops, it holds the old bytes or the new. They are
/// written beside it (its name plus ".tmp"), read back, flushed to disk and renamed over it. Missing folders are made.
/// A `FileFailure` means that the old file is as it was. One file must not be written by two threads at once.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         const WriteObserver& beforeStep = {});

}  // namespace engine
