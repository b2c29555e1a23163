#include "engine/platform/device.h"

#include <cstdlib>
#include <memory>

#include <SDL.h>

#include "engine/base/failure.h"
#include "engine/base/log.h"

namespace engine {

PhonePlatform Device::Platform() {
    return std::string_view(SDL_GetPlatform()) == "iOS" ? PhonePlatform::Ios : PhonePlatform::Android;
}

std::filesystem::path Device::UserDataPath(const std::string& application) {
    // An empty value means "not set", but the library would take it for the root folder.
    if (const char* base = std::getenv("XDG_DATA_HOME"); base && *base == '\0') unsetenv("XDG_DATA_HOME");
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("", application.c_str()), &SDL_free);
    if (!path) throw Failure("There is no folder for saved games: {}", SDL_GetError());
    // Without the closing separator.
    return std::filesystem::path(path.get()).parent_path();
}

void Device::OpenInBrowser(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) Log::Warning("{} could not be opened: {}", address, SDL_GetError());
}

}  // namespace engine
