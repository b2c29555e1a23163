#pragma once

#include <string_view>

namespace engine {

/// Small values that outlive the run, kept in "preferences.json" under the data path. Changes are written, atomically,
/// at the start of the next frame or when the run ends. A damaged file costs one error line and reads as empty.
class Preferences {
public:
    /// `fallback` when the key is missing or holds the other kind of number.
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);

    static void SetInt(std::string_view key, int value);
    /// Throws `ArgumentFailure` for a value that is not finite.
    static void SetFloat(std::string_view key, float value);

    static bool Has(std::string_view key);
    static void Delete(std::string_view key);
    static void DeleteAll();

    /// Writes any changes now. A failure is logged and gives false, and the values stay as they are for this run.
    static bool Save();
};

}  // namespace engine
