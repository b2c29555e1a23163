#pragma once

#include "framework/data_model/binding/data_model_interface.h"
#include "framework/data_model/references/event.h"
#include "framework/data_model/references/property.h"
#include "framework/scene_flow/scene_workflow.h"

namespace framework {

/// The typed view of the levels model, which can also relay the level manager's events into that model's, for
/// whatever content has bound to them. In content: `_sceneManagerModel: models/levels`.
class SceneManagerModelInterface final : public DataModelInterface, public Trackable {
public:
    SceneManagerModelInterface() = default;
    explicit SceneManagerModelInterface(DataModel& model) { SetModel(&model); }

    /// Binding twice relays twice.
    void BindEvents();
    void UnbindEvents();

    std::string GetSourceGUID() const override;
    void CacheMembers() override;

    Property<std::string> NextSceneGUID;
    Property<int> CompletedLevelsCount;
    Property<int> CurrentLevelNumber;
    Event<> BeforeLevelLoaded;
    Event<> AfterLevelLoaded;
    Event<> BeforeLevelCompletion;
    Event<> AfterLevelCompletion;

private:
    void OnBeforeLoad(WorldGraphManager&, SceneHandle*) { BeforeLevelLoaded.Invoke(); }
    void OnAfterLoad(WorldGraphManager&, SceneHandle*, Scene*) { AfterLevelLoaded.Invoke(); }
    void OnBeforeCompletion(WorldGraphManager&, SceneHandle*, Scene*) { BeforeLevelCompletion.Invoke(); }
    void OnAfterCompletion(WorldGraphManager&, SceneHandle*, Scene*) { AfterLevelCompletion.Invoke(); }
};

}  // namespace framework
