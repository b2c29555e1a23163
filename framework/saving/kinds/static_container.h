#pragma once

#include <string>
#include <string_view>

#include "framework/saving/kinds/adaptable_save.h"
#include "framework/saving/service/save_core.h"

namespace framework {

/// Loose saved values by key: primitives, texts and whatever has a surrogate. `SaveSystem::Container()` is the one.
class StaticContainer : public AdaptableSave {
public:
    std::string ID() const override { return "STATIC_CONTAINER"; }
    /// Nothing to undo: a file is taken whole or not at all.
    void LoadDefault() override {}

    bool HasValue(std::string_view key) const { return File().Find(key) != nullptr; }
    /// False when there was none.
    bool DeleteValue(std::string_view key) { return File().Remove(key); }

    /// A value that was stored as another type is a `CastFailure`.
    template <class T>
    T GetValue(std::string_view key, T defaultValue) const {
        const SaveValue* value = File().Find(key);
        if (!value) return defaultValue;
        if constexpr (std::is_same_v<T, std::string>) {
            return value->AsTextOrEmpty();
        } else if constexpr (std::is_arithmetic_v<T>) {
            return value->As<T>();
        } else {
            return std::any_cast<T>(SaveCore::Surrogates().For(typeid(T)).SetObjectData(*value));
        }
    }

    template <class T>
    void SetValue(std::string_view key, T value) {
        if constexpr (std::is_constructible_v<SaveValue, T>) {
            File().Set(key, std::move(value));
        } else {
            File().Set(key, SaveCore::Surrogates().For(typeid(T)).GetObjectData(value));
        }
    }

    float GetFloat(std::string_view key, float defaultValue) const { return GetValue(key, defaultValue); }
    int GetInt(std::string_view key, int defaultValue) const { return GetValue(key, defaultValue); }
    bool GetBool(std::string_view key, bool defaultValue) const { return GetValue(key, defaultValue); }
    std::string GetString(std::string_view key, std::string defaultValue) const {
        return GetValue(key, std::move(defaultValue));
    }
    void SetFloat(std::string_view key, float value) { SetValue(key, value); }
    void SetInt(std::string_view key, int value) { SetValue(key, value); }
    void SetBool(std::string_view key, bool value) { SetValue(key, value); }
    void SetString(std::string_view key, std::string value) { SetValue(key, std::move(value)); }
};

}  // namespace framework
