#include "engine/platform/device.h"

#include <memory>

#include <SDL.h>

#include "engine/base/failure.h"
#include "engine/base/log.h"

namespace engine {

PhonePlatform Device::Platform() {
    return std::string_view(SDL_GetPlatform()) == "iOS" ? PhonePlatform::Ios : PhonePlatform::Android;
}

std::filesystem::path Device::UserDataPath(const std::string& application) {
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("", application.c_str()), &SDL_free);
    if (!path) throw Failure("There is no folder for saved games: {}", SDL_GetError());
    // Without the closing separator.
    return std::filesystem::path(path.get()).parent_path();
}

void Device::OpenInBrowser(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) Log::Warning("{} could not be opened: {}", address, SDL_GetError());
}

}  // namespace engine
