#pragma once

#include <filesystem>
#include <string>

namespace engine {

enum class PhonePlatform { Android, Ios };

/// The machine that the game runs on.
class Device {
public:
    /// Whose settings apply, where settings differ by phone. Whatever is no iOS device plays as Android.
    static PhonePlatform Platform();

    /// The folder that the system gives this user for the application's data, made if need be. Throws `Failure` when
    /// there is none.
    static std::filesystem::path UserDataPath(const std::string& application);

    /// Hands an address to the system, with no shell in between. The game uses `Links`, which checks it first.
    static void OpenInBrowser(const std::string& address);
};

}  // namespace engine
