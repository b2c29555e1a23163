#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"

namespace engine {

/// Resolves the references written in one place of a content file. docs/content.md lists their forms.
class ReferenceReader final : public ReadContext {
public:
    /// For the fields of an asset in the file at `path`; with no path, for a reference written in code.
    explicit ReferenceReader(std::string_view path = {}) : _assetPath(path) {}
    /// For the fields of a component on `object`, written in the file whose root is `root`.
    ReferenceReader(SceneObject& object, SceneObject& root) : _object(&object), _root(&root) {}

    Object& ResolveReference(const DataNode& node, const WantedType& wanted) override;

private:
    Object& Locate(std::string_view path, const DataNode& place) const;
    Object& LocateInFile(std::string_view path, std::string_view inside, const DataNode& place) const;

    std::string_view _assetPath;
    SceneObject* _object = nullptr;
    SceneObject* _root = nullptr;
};

}  // namespace engine
