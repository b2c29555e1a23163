/*
 * Turns asset files and object plans into live objects. `LoadFile` and `BuildScene` both go
 * through `Transact`, which records what is made in `_made` and what is filled in `_filled`, then
 * notifies all of it or undoes all of it. A tree is shaped completely before `FillTree` reads any
 * field, so that fields can refer to objects anywhere in it. Files and inline assets are
 * registered before their fields are read, which lets references run in circles.
 */
#include "engine/content/content_loader.h"

#include "engine/base/log.h"
#include "engine/base/run_scoped.h"
#include "engine/content/content_files.h"
#include "engine/content/planner.h"
#include "engine/content/reference_reader.h"
#include "engine/scene/destroy.h"

namespace engine {
namespace {

RunScoped<ContentLoader> loader;

/// Gives a place to the failures of code that knows nothing of files.
template <class Action>
void BlameOn(const DataNode& place, const Action& action) {
    try {
        action();
    } catch (const ContentFailure&) {
        // Passed on unchanged, so that an outer call does not replace the place that an inner one
        // reported.
        throw;
    } catch (const std::exception& exception) {
        place.Fail(exception.what());
    }
}

// Adds components without their values. `FillTree` later pairs components and children with the
// plan by index, so both must be added in the plan's order.
void MakeShape(SceneObject& object, const ObjectPlan& plan) {
    object.SetLocalPose(plan.own.position, plan.own.rotation);
    object.SetLocalScale(plan.own.scale);
    object.SetLayer(plan.own.layer);
    object.SetActive(plan.own.active);
    for (const ComponentPlan& component : plan.own.components) object.AddComponent(*component.type);
    for (const ObjectPlan& child : plan.Children()) MakeShape(SceneObject::Create(child.Name(), &object), child);
}

// `height` must not exceed the object's depth, because each step dereferences the parent.
SceneObject& Ancestor(SceneObject& object, int height) {
    return height == 0 ? object : Ancestor(*object.Parent(), height - 1);
}

}  // namespace

ContentLoader& ContentLoader::Current() {
    return *loader;
}

Object& ContentLoader::Transact(const std::function<Object&()>& load) {
    // A load that starts during another only adds to its lists; the outermost call notifies,
    // enables or undoes for all of them.
    if (_loading) return load();

    Object* loaded = nullptr;
    _loading = true;
    try {
        loaded = &load();
        // Still inside the `try` and with `_loading` set, so what is loaded during notification
        // joins this load, and a failure there undoes everything.
        NotifyFilled();
    } catch (...) {
        _loading = false;
        _filled.clear();
        for (const Ref<Object>& made : std::exchange(_made, {})) {
            if (made) Cast<Asset>(made.Get()) ? ObjectStore::Current().Retire(*made) : DestroyNow(*made);
        }
        throw;
    }
    _loading = false;
    _made.clear();
    // `_loading` is already false and the list has been taken out of the member, so a load begun
    // in `OnEnable` is a transaction of its own and does not disturb this loop.
    for (const Filled& filled : std::exchange(_filled, {})) {
        if (auto* asset = Cast<Asset>(filled.object.Get())) Guarded([asset] { asset->OnEnable(); });
    }
    return *loaded;
}

void ContentLoader::NotifyFilled() {
    // By index, because what is notified may load more.
    for (size_t i = 0; i < _filled.size(); ++i) {
        // Refers to the object itself and not to the list's entry, so it still holds when a nested
        // load makes `_filled` grow.
        Object& object = *_filled[i].object;
        BlameOn(*_filled[i].place, [&] { NotifyLoaded(object.Type(), object.Instance()); });
    }
}

Object& ContentLoader::LoadFile(std::string_view path, const DataNode* askedAt) {
    // The entry of a load that failed stays in `_files`, so the reference is tested as well as the
    // key.
    if (const auto found = _files.find(path); found != _files.end() && found->second) return *found->second;

    return Transact([&]() -> Object& {
        const DataNode& file = ContentFiles::Current().Parse(path, askedAt);
        const FileKind kind = ContentFiles::KindOf(file);
        if (kind == FileKind::Scene) (askedAt ? *askedAt : file).Fail(fmt::format("{} is a scene", path));
        if (kind == FileKind::Asset) return BuildAsset(path, file);

        const ObjectPlan& plan = Planner::Current().PlanOf(path, askedAt);
        SceneObject& root = MakeTree(plan);
        // Registered before the fields are filled: a field that refers back to this template gets
        // this root and does not start another load.
        _files[std::string(path)] = root;
        FillTree(root, plan, file);
        return root;
    });
}

SceneObject& ContentLoader::BuildScene(std::string_view path) {
    // The tree is not put in `_files`, so each call builds a new one; only the parsed file and the
    // plan are reused.
    return static_cast<SceneObject&>(Transact([&]() -> Object& {
        const DataNode& file = ContentFiles::Current().Parse(path);
        if (ContentFiles::KindOf(file) != FileKind::Scene) file.Fail("expected a scene, which lists its 'objects'");
        const ObjectPlan& plan = Planner::Current().PlanOf(path);
        SceneObject& root = MakeTree(plan);
        FillTree(root, plan, file);
        return root;
    }));
}

SceneObject& ContentLoader::MakeTree(const ObjectPlan& plan) {
    SceneObject& root = SceneObject::CreateTemplate(plan.Name());
    // Recorded before the shape is made, so that a failure in `MakeShape` removes the root too.
    _made.emplace_back(root);
    MakeShape(root, plan);
    return root;
}

void ContentLoader::FillTree(SceneObject& object, const ObjectPlan& plan, const DataNode& file) {
    for (size_t index = 0; const ComponentPlan& componentPlan : plan.own.components) {
        Component& component = object.Components()[index++];
        for (const FieldValues& layer : componentPlan.layers) {
            // Each layer's absolute paths start at the root of the file that wrote it. For a
            // template's values on its own root the height is 0; for an override written in a file
            // whose root is two levels up it is 2, the parent's parent.
            ReferenceReader reader(object, Ancestor(object, layer.rootHeight));
            BlameOn(*layer.values, [&] { ReadRecord(component.Type(), component.Instance(), *layer.values, reader); });
        }
        // A failure during notification is blamed on the last layer, whose values override the
        // others, or on the file when the component has no fields.
        _filled.push_back({component, componentPlan.layers.empty() ? &file : componentPlan.layers.back().values});
    }
    for (size_t index = 0; const ObjectPlan& child : plan.Children()) FillTree(object.Children()[index++], child, file);
}

Asset& ContentLoader::MakeAsset(const TypeInfo& type) {
    auto& asset = static_cast<Asset&>(ObjectStore::Current().Create(type));
    _made.emplace_back(asset);
    return asset;
}

Asset& ContentLoader::BuildAsset(std::string_view path, const DataNode& file) {
    Asset& asset = MakeAsset(ChooseType(TypeOf<Asset>(), file));
    // "materials/steel" gives "steel". Without a slash, `npos + 1` wraps to 0 and the whole path
    // is the name.
    asset.SetName(std::string(path.substr(path.rfind('/') + 1)));
    // The file and its named assets are known before any field is read, so that assets can refer to each other.
    _files[std::string(path)] = asset;
    // `DeclareInlineAsset` adds a name each time it makes an asset, so names left by an earlier
    // failed load would look like duplicates.
    _inlineNames[std::string(path)].clear();
    // Starts at the entries and not at the file node, which has a "type" itself and would be
    // declared as an asset inside itself.
    for (const DataNode& entry : file.items) DeclareNamedAssets(entry, path);

    ReferenceReader reader(path);
    BlameOn(file, [&] { ReadTypedRecord(asset.Type(), asset.Instance(), file, reader); });
    // Recorded after reading, so assets that its fields caused to load come earlier in the list
    // and are notified and enabled first.
    _filled.push_back({asset, &file});
    return asset;
}

void ContentLoader::DeclareNamedAssets(const DataNode& node, std::string_view path) {
    const DataNode* typeName = node.Find("type");
    const TypeInfo* type = typeName && node.Find("name") ? TypeRegistry::Find(typeName->text) : nullptr;
    // Any map may happen to have both keys, so one whose type is unknown or no asset is passed
    // over without a failure.
    if (type && type->create && type->IsA(TypeOf<Asset>())) DeclareInlineAsset(node, *type, path);
    for (const DataNode& item : node.items) DeclareNamedAssets(item, path);
}

ContentLoader::InlineAsset& ContentLoader::DeclareInlineAsset(const DataNode& description, const TypeInfo& type,
                                                              std::string_view path) {
    InlineAsset& entry = _inlineAssets[&description];
    if (entry.asset) return entry;
    // Replaces the whole entry, which also sets `isRead` back to false, so a new asset is never
    // taken for one already filled.
    entry = {MakeAsset(type)};
    if (const DataNode* name = description.Find("name"); name && !path.empty()) {
        _inlineNames[std::string(path)].emplace(name->AsText(), &description);
    }
    return entry;
}

Asset& ContentLoader::LoadInlineAsset(const DataNode& description, const TypeInfo& base, std::string_view path) {
    InlineAsset& entry = DeclareInlineAsset(description, ChooseType(base, description), path);
    Asset& asset = *entry.asset;
    // Marked before reading, so a description that leads back to itself gets the asset, perhaps
    // half filled, and does not recurse without end.
    if (std::exchange(entry.isRead, true)) return asset;

    ReferenceReader reader(path);
    ReadTypedRecord(asset.Type(), asset.Instance(), description, reader);
    _filled.push_back({asset, &description});
    return asset;
}

// Does not read the asset's fields: a reference elsewhere in the file may ask for it before its
// description has been read.
Asset& ContentLoader::FindInlineAsset(std::string_view path, std::string_view name, const DataNode& askedAt) {
    const auto& named = _inlineNames[std::string(path)];
    // Must come before `find`, which would quietly pick one of several equal names.
    if (named.count(name) > 1) askedAt.Fail(fmt::format("several assets in {} are named '{}'", path, name));
    if (const auto found = named.find(name); found != named.end()) return *_inlineAssets[found->second].asset;

    std::vector<std::string> names;
    for (const auto& entry : named) names.push_back(entry.first);
    askedAt.FailUnknown(fmt::format("asset in {}", path), name, names);
}

}  // namespace engine
