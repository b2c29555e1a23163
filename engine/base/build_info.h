#pragma once

namespace engine {

/// What the build knows about itself. The folders are absolute.
struct BuildInfo {
    static const char* const kVersion;
    static const char* const kSourceFolder;
    static const char* const kContentFolder;
    static const char* const kFontFolder;
};

}  // namespace engine
