/*
 * Works out what objects a file describes, without making any. `PlanOf` keeps one finished plan
 * for each path. For an object, `Place` first copies the plan of the template named by "from", and
 * `Change` then applies the description's own keys on top. Component fields are not read here:
 * they are collected as layers that point into parsed trees, in the order in which the loader must
 * read them.
 */
#include "engine/content/planner.h"

#include "engine/base/run_scoped.h"
#include "engine/content/content_files.h"
#include "engine/content/selector.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

RunScoped<Planner> planner;

void RequireKnownKeys(const DataNode& map, const std::vector<std::string>& keys) {
    for (const DataNode& entry : map.AsMap()) {
        if (std::ranges::find(keys, entry.key) == keys.end()) entry.FailUnknown("key", entry.key, keys);
    }
}

template <class T>
void ReadIfGiven(T& value, const DataNode& map, std::string_view key) {
    // A missing key leaves the value alone, so the template's value or the default stays.
    if (const DataNode* node = map.Find(key)) ReadValue(value, *node);
}

const std::vector<DataNode>& ListIfGiven(const DataNode& map, std::string_view key) {
    static const std::vector<DataNode> kNone;
    const DataNode* node = map.Find(key);
    return node ? node->AsList() : kNone;
}

/// "Type", or "Type: {fields}".
void AddComponent(ObjectPlan& object, const DataNode& item) {
    if (!item.IsScalar() && !(item.IsMap() && item.items.size() == 1)) {
        item.Fail("expected a component: its type, or its type with its fields below it");
    }
    const DataNode* fields = item.IsMap() ? &item.items.front() : nullptr;
    const TypeInfo& type = TypeRegistry::RequireCreatable(fields ? fields->key : item.text, TypeOf<Component>(), item);
    ComponentPlan& component = object.own.components.emplace_back(ComponentPlan{&type, {}});
    // "Type:" with nothing below it is null and adds no layer. The height is counted upwards from
    // the object, so it stays right when `CopyFrom` puts this plan deeper into another tree.
    if (fields && !fields->IsNull()) component.layers.push_back({fields, object.Depth()});
}

/// What "Type", "./path" or "./path:Type" names, and the fields that follow after dots.
struct Target {
    // "./arm/hand:Light.color" selects the object at "./arm/hand", then its component "Light", and
    // leaves "color" as the field path. Without "./" the text names a component of `start`.
    Target(ObjectPlan& start, std::string_view text, const DataNode& place) : object(&start) {
        if (text.starts_with("./")) {
            const auto [path, rest] = SplitText(text, ':');
            object = &SelectObject(start, path, place);
            text = rest;
        }
        // A path alone, such as "./arm", means the object itself, and `component` stays null.
        if (text.empty()) return;

        const auto [selector, fields] = SplitText(text, '.');
        std::vector<const TypeInfo*> types;
        for (const ComponentPlan& candidate : object->own.components) types.push_back(candidate.type);
        // Points into the vector, so it is good only until a component is added to or removed from
        // this object.
        component = &object->own.components[SelectComponent(types, selector, place)];
        fieldPath = fields;
    }

    ObjectPlan* object;
    ComponentPlan* component = nullptr;
    std::string_view fieldPath;
};

void Remove(ObjectPlan& object, const DataNode& item) {
    const Target target(object, item.AsText(), item);
    if (target.component) {
        std::vector<ComponentPlan>& components = target.object->own.components;
        components.erase(components.begin() + (target.component - components.data()));
    } else if (target.object->Depth() > object.Depth()) {
        // Compares addresses, because siblings may share a name. What hangs below the child goes
        // with it.
        target.object->Parent()->Children().remove_if([&](const ObjectPlan& child) { return &child == target.object; });
    } else {
        item.Fail("only what is below the object can be removed");
    }
}

}  // namespace

Planner& Planner::Current() {
    return *planner;
}

const ObjectPlan& Planner::PlanOf(std::string_view path, const DataNode* askedAt) {
    const DataNode& file = ContentFiles::Current().Parse(path, askedAt);
    // A null entry marks a plan that is still being read. If a places b and b places a, the second
    // request for a finds the null entry and fails, where it would otherwise recurse without end.
    const auto [entry, isNew] = _plans.emplace(path, nullptr);
    if (entry->second) return *entry->second;
    if (!isNew) (askedAt ? *askedAt : file).Fail(fmt::format("the template {} contains itself", path));

    auto plan = std::make_unique<ObjectPlan>();
    try {
        ReadFile(*plan, path, file);
    } catch (...) {
        // Without this, the next request for the path would find the null entry and report a
        // template that contains itself.
        _plans.erase(entry);
        throw;
    }
    return *(entry->second = std::move(plan));
}

void Planner::ReadFile(ObjectPlan& root, std::string_view path, const DataNode& file) {
    if (ContentFiles::KindOf(file) == FileKind::Scene) {
        RequireKnownKeys(file, {"objects"});
        return AddChildren(root, *file.Find("objects"));
    }
    ReadObject(root, file);
    // Comes after `ReadObject`, so an unnamed file "models/robot" is called "robot" even when its
    // "from" has just copied in another name.
    if (!file.Find("name")) root.own.name = path.substr(path.rfind('/') + 1);
}

void Planner::ReadObject(ObjectPlan& object, const DataNode& description) {
    // Must come first: copying a template replaces everything that the object holds, its children
    // included.
    if (const DataNode* from = description.Find("from")) Place(object, *from);
    Change(object, description);
}

void Planner::Place(ObjectPlan& object, const DataNode& templatePath) {
    const std::string& path = templatePath.AsText();
    // `PlanOf` would accept a scene too, so the kind is checked beforehand.
    if (ContentFiles::KindOf(ContentFiles::Current().Parse(path, &templatePath)) != FileKind::Template) {
        templatePath.Fail(fmt::format("{} is not a template", path));
    }
    // A copy, so that changes to this object do not reach the stored plan, which other places
    // share.
    object.CopyFrom(PlanOf(path, &templatePath));
}

void Planner::Change(ObjectPlan& object, const DataNode& description) {
    static const std::vector<std::string> kKeys{"from",  "name",   "position",   "rotation", "scale", "active",
                                                "layer", "remove", "components", "children", "set"};
    RequireKnownKeys(description, kKeys);
    ReadIfGiven(object.own.name, description, "name");
    ReadIfGiven(object.own.position, description, "position");
    ReadIfGiven(object.own.rotation, description, "rotation");
    ReadIfGiven(object.own.scale, description, "scale");
    ReadIfGiven(object.own.active, description, "active");
    ReadIfGiven(object.own.layer, description, "layer");

    // The order matters. Removal comes first, so it affects only what the template brought and not
    // what this description adds; "set" comes last, so it can reach new components and children as
    // well.
    for (const DataNode& item : ListIfGiven(description, "remove")) Remove(object, item);
    for (const DataNode& item : ListIfGiven(description, "components")) AddComponent(object, item);
    if (const DataNode* children = description.Find("children")) AddChildren(object, *children);
    if (const DataNode* overrides = description.Find("set")) {
        for (const DataNode& entry : overrides->AsMap()) Override(object, entry);
    }
}

void Planner::AddChildren(ObjectPlan& object, const DataNode& list) {
    for (const DataNode& description : list.AsList()) {
        if (!description.Find("name") && !description.Find("from"))
            description.Fail("an object needs a 'name' or a 'from'");
        // The child is attached before it is read, because `AddComponent` takes the root height
        // from its depth.
        ReadObject(object.AddChild(), description);
    }
}

void Planner::Override(ObjectPlan& object, const DataNode& entry) {
    const Target target(object, entry.key, entry);
    // Appended last, so it overrides the values that the template gave. The target's depth is its
    // distance from the root of the file being read, where the override's absolute paths start.
    if (target.component)
        return target.component->layers.push_back({&Nest(target.fieldPath, entry), target.object->Depth()});
    if (const DataNode* from = entry.Find("from"))
        from->Fail("an object that exists cannot come from another template");
    // The entry is treated like any description, so it may remove, add and even contain a "set" of
    // its own.
    Change(*target.object, entry);
}

const DataNode& Planner::Nest(std::string_view fieldPath, const DataNode& value) {
    // Without a field path the entry is itself a map of fields, so the layer can point straight at
    // it.
    if (fieldPath.empty()) return value;
    DataNode nested = value;
    // Wraps from the innermost name outwards: "a.b" with 5 becomes {b: 5}, then {a: {b: 5}}. At
    // the last name `rfind` gives `npos`, so `dot + 1` wraps to 0 and takes the whole rest.
    while (!fieldPath.empty()) {
        const size_t dot = fieldPath.rfind('.');
        nested.key = fieldPath.substr(dot + 1);
        fieldPath = fieldPath.substr(0, dot == std::string_view::npos ? 0 : dot);

        DataNode map{.kind = DataNode::Kind::Map, .file = value.file, .line = value.line};
        map.items.push_back(std::move(nested));
        nested = std::move(map);
    }
    // Kept by the planner, because a layer holds only a pointer to its values.
    return _nested.emplace_back(std::move(nested));
}

}  // namespace engine
