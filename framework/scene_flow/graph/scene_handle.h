#pragma once

#include <string>
#include <vector>

#include "engine/scene/asset.h"
#include "framework/core/values/guid_field.h"

namespace framework {

class SceneHandle;

/// An asset that belongs to one scene handle.
class SceneHandleMember : public Asset {
public:
    static void Describe(TypeBuilder<SceneHandleMember>& type);

    SceneHandle* Handle() const;

private:
    friend class SceneHandle;
    friend class SceneHandlePassage;

    Ref<SceneHandle> _handle;
};

/// A point at which a scene connects to another.
class SceneHandlePassage : public SceneHandleMember {
public:
    /// A new passage named "Entry".
    static SceneHandlePassage& CreateDefault(SceneHandle& handle);
};

/// The base of typed properties of a scene.
class SceneHandleProperty : public SceneHandleMember {};

/// Names a scene, and gives it the id under which progress is saved. In content, `scene: levels/level_01` is short for
/// that build path, being part of the build, and the id "level_01".
class SceneHandle : public Asset {
public:
    static void Describe(TypeBuilder<SceneHandle>& type);

    const std::string& GUID() const { return _guid.Value(); }
    const std::string& Path() const { return _buildPath; }
    /// The scene is part of the build.
    bool HasReference() const { return _buildHasRefernece; }
    /// Loaded together with this scene, and made the active one; may be null.
    SceneHandle* Environment() const { return _environment.Get(); }

    const std::vector<Ref<SceneHandlePassage>>& Passages() const { return _passages; }
    /// The first passage, which is made if there is none.
    SceneHandlePassage& MainPassage();

    /// The first property that is a `T`, or null.
    template <class T>
    T* TryGetProperty() const {
        const std::vector<T*> found = TryGetProperties<T>();
        return found.empty() ? nullptr : found.front();
    }

    template <class T>
    std::vector<T*> TryGetProperties() const {
        std::vector<T*> found;
        for (const Ref<SceneHandleProperty>& property : _properties) {
            if (T* match = Cast<T>(property.Get())) found.push_back(match);
        }
        return found;
    }

private:
    void FinishLoading();

    GUIDField _guid = GUIDField::Default();
    std::string _buildPath;
    bool _buildHasRefernece = false;
    std::vector<Ref<SceneHandlePassage>> _passages;
    std::vector<Ref<SceneHandleProperty>> _properties;
    Ref<SceneHandle> _environment;
    std::string _scene;
};

}  // namespace framework
