#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/object_plan.h"

namespace engine {

/// Turns template and scene files into plans, each once per run.
class Planner {
public:
    static Planner& Current();

    /// The plan of a template, or of a scene as a nameless object whose children are the scene's roots.
    const ObjectPlan& PlanOf(std::string_view path, const DataNode* askedAt = nullptr);

private:
    void ReadFile(ObjectPlan& root, std::string_view path, const DataNode& file);
    void ReadObject(ObjectPlan& object, const DataNode& description);
    void Place(ObjectPlan& object, const DataNode& templatePath);
    void Change(ObjectPlan& object, const DataNode& description);
    void AddChildren(ObjectPlan& object, const DataNode& list);
    void Override(ObjectPlan& object, const DataNode& entry);
    const DataNode& Nest(std::string_view fieldPath, const DataNode& value);

    /// Null while the file is being planned.
    std::map<std::string, std::unique_ptr<ObjectPlan>, std::less<>> _plans;
    /// Overrides rewritten from "a.b: value" to "a: {b: value}". Plans point into these.
    std::deque<DataNode> _nested;
};

}  // namespace engine
