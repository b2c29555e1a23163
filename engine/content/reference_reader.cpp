/*
 * Turns a reference node into a live object in three steps: find an object by its path, narrow it
 * to one of its components if the text has a selector after ':', then check the result against the
 * wanted type. A map node skips the first two steps and is loaded as an inline asset. Paths that
 * start with '/' or '.' lead through scene objects only when the reader was made with an object
 * and its root.
 */
#include "engine/content/reference_reader.h"

#include "engine/content/content_loader.h"
#include "engine/content/selector.h"

namespace engine {
namespace {

Object& SelectedComponent(Object& found, std::string_view selector, const DataNode& place) {
    const auto* object = Cast<SceneObject>(&found);
    if (!object) place.Fail(fmt::format("{} has no components", found.ToString()));
    std::vector<const TypeInfo*> types;
    // The types are gathered in component order, so the index that `SelectComponent` returns also
    // fits `Components()`.
    for (const Component& component : object->Components()) types.push_back(&component.Type());
    return object->Components()[SelectComponent(types, selector, place)];
}

/// An object stands for its first component of the wanted type.
Object& AsWanted(Object& found, const WantedType& wanted, const DataNode& place) {
    if (wanted.accepts(found)) return found;
    if (const auto* object = Cast<SceneObject>(&found)) {
        for (Component& component : object->Components()) {
            if (wanted.accepts(component)) return component;
        }
    }
    place.Fail(
        fmt::format("expected a reference to {}, but {} neither is nor has one", wanted.type().name, found.ToString()));
}

}  // namespace

Object& ReferenceReader::ResolveReference(const DataNode& node, const WantedType& wanted) {
    if (node.IsMap()) {
        // A wanted type that is not an asset cannot serve as the base here, so the node is read as
        // any `Asset` and `AsWanted` decides whether it fits.
        const TypeInfo& base = wanted.type().IsA(TypeOf<Asset>()) ? wanted.type() : TypeOf<Asset>();
        return AsWanted(ContentLoader::Current().LoadInlineAsset(node, base, _assetPath), wanted, node);
    }
    // "a/b#c:Collider@1" gives the path "a/b#c" and the selector "Collider@1".
    const auto [path, selector] = SplitText(node.AsText(), ':');
    Object& found = Locate(path, node);
    return AsWanted(selector.empty() ? found : SelectedComponent(found, selector, node), wanted, node);
}

Object& ReferenceReader::Locate(std::string_view path, const DataNode& place) const {
    if (_object && path.starts_with('/')) return SelectObject(*_root, path, place);
    if (_object && path.starts_with('.')) return SelectObject(*_object, path, place);
    if (!_assetPath.empty() && path == "/") return LocateInFile(_assetPath, {}, place);

    // "a/b#c" means c inside the file a/b, while "#c" means c inside the asset's own file.
    const auto [file, inside] = SplitText(path, '#');
    if (file.starts_with('/') || file.starts_with('.')) place.Fail("an asset cannot refer to an object of a scene");
    return LocateInFile(file.empty() ? _assetPath : file, inside, place);
}

Object& ReferenceReader::LocateInFile(std::string_view path, std::string_view inside, const DataNode& place) const {
    ContentLoader& loader = ContentLoader::Current();
    Object& main = loader.LoadFile(path, &place);
    if (inside.empty()) return main;
    // When the file's main object is a scene object, `inside` is a path through its children;
    // otherwise it names an inline asset of that file.
    if (auto* root = Cast<SceneObject>(&main)) return SelectObject(*root, inside, place);
    return loader.FindInlineAsset(path, inside, place);
}

}  // namespace engine
