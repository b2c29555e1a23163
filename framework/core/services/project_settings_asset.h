#pragma once

#include <string_view>

#include "engine/base/run_scoped.h"
#include "engine/scene/asset.h"
#include "framework/framework.h"

namespace framework {

/// The section of the project's settings that a settings type holds. Each states it as `static constexpr kSection`.
struct ProjectSettingsAttribute {
    std::string_view name;
    bool HideInEditor = false;
};

template <class T = void>
class ProjectSettingsAsset;

/// The base of all settings assets. Those in content/settings are loaded before any start-up hook runs.
template <>
class ProjectSettingsAsset<void> : public Asset {};

/// Configuration that is global to the run. `T` is the settings type itself.
template <class T>
class ProjectSettingsAsset : public ProjectSettingsAsset<> {
public:
    /// The asset of this type that was enabled last, or null.
    static T* Get() { return instance->Get(); }

    /// As `Get`, for what cannot work without its settings: a `NullFailure` names the missing ones.
    static T& Require() {
        if (!Get()) throw NullFailure("The \"{}\" settings asset is missing", T::kSection.name);
        return *Get();
    }

    void OnEnable() final {
        *instance = static_cast<T*>(this);
        OnLoad();
    }

protected:
    /// Once `Get` gives this asset.
    virtual void OnLoad() {}

private:
    static inline RunScoped<Ref<T>> instance;
};

}  // namespace framework
