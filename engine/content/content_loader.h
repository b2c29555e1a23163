#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/content/object_plan.h"
#include "engine/scene/asset.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Builds objects from content files; `Assets` and `SceneLoader` are its public faces.
/// A load, with all that it refers to, is one step: every object is made and filled before any is told that it has
/// loaded, and after a failure none of them is left.
class ContentLoader {
public:
    static ContentLoader& Current();

    /// The asset or template root of a file, loaded once per run.
    Object& LoadFile(std::string_view path, const DataNode* askedAt);
    /// A new template whose children are the roots of the scene.
    SceneObject& BuildScene(std::string_view path);

    /// The asset that `description` spells out inside the file at `path`. It is made once and shared.
    Asset& LoadInlineAsset(const DataNode& description, const TypeInfo& base, std::string_view path);
    /// The asset of that name among those spelled out inside the loaded file at `path`.
    Asset& FindInlineAsset(std::string_view path, std::string_view name, const DataNode& askedAt);

private:
    struct Filled {
        Ref<Object> object;
        const DataNode* place;
    };

    struct InlineAsset {
        Ref<Asset> asset;
        bool isRead = false;
    };

    Object& Transact(const std::function<Object&()>& load);
    void NotifyFilled();
    Asset& MakeAsset(const TypeInfo& type);
    Asset& BuildAsset(std::string_view path, const DataNode& file);
    void DeclareNamedAssets(const DataNode& node, std::string_view path);
    InlineAsset& DeclareInlineAsset(const DataNode& description, const TypeInfo& type, std::string_view path);
    SceneObject& MakeTree(const ObjectPlan& plan);
    void FillTree(SceneObject& object, const ObjectPlan& plan, const DataNode& file);

    std::map<std::string, Ref<Object>, std::less<>> _files;
    /// By their description, which stays where it is for the whole run. Never walked.
    std::unordered_map<const DataNode*, InlineAsset> _inlineAssets;
    /// By file, then by name; a name that is used twice has two entries.
    std::map<std::string, std::multimap<std::string, const DataNode*, std::less<>>, std::less<>> _inlineNames;

    bool _loading = false;
    std::vector<Ref<Object>> _made;
    std::vector<Filled> _filled;
};

}  // namespace engine
