/*
 * Binds typed properties and events to the levels model by numeric key, and subscribes handlers
 * that re-raise the level manager's events, without their arguments, as the model's own. Of the
 * two scene roles only the level is relayed, so an environment load raises nothing here.
 */
#include "framework/scene_flow/views/scene_manager_model_interface.h"

#include "framework/scene_flow/world_graph_manager.h"

namespace framework {

std::string SceneManagerModelInterface::GetSourceGUID() const {
    return "836eb5e382b5d9f430df48883fca918e";
}

void SceneManagerModelInterface::CacheMembers() {
    CacheMember(NextSceneGUID, -368917628);          // NextSceneGUID
    CacheMember(CompletedLevelsCount, -1209549909);  // CompletedLevelsCount
    CacheMember(CurrentLevelNumber, 1182388830);     // CurrentLevelNumber
    CacheMember(BeforeLevelLoaded, 1726825012);      // BeforeLevelLoaded
    CacheMember(AfterLevelLoaded, -989929275);       // AfterLevelLoaded
    CacheMember(BeforeLevelCompletion, 1023347159);  // BeforeLevelCompletion
    CacheMember(AfterLevelCompletion, -579088932);   // AfterLevelCompletion
}

void SceneManagerModelInterface::BindEvents() {
    // The sources are static members, so no manager instance has to exist or be current when the
    // relay is bound.
    WorldGraphManager::Level->BeforeLoad.Subscribe(this, &SceneManagerModelInterface::OnBeforeLoad);
    WorldGraphManager::Level->AfterLoad.Subscribe(this, &SceneManagerModelInterface::OnAfterLoad);
    WorldGraphManager::BeforeLevelCompletion->Subscribe(this, &SceneManagerModelInterface::OnBeforeCompletion);
    WorldGraphManager::AfterLevelCompletion->Subscribe(this, &SceneManagerModelInterface::OnAfterCompletion);
}

void SceneManagerModelInterface::UnbindEvents() {
    // Mirrors BindEvents pair for pair. An event added there needs its counterpart here, or it
    // stays subscribed after unbinding.
    WorldGraphManager::Level->BeforeLoad.Unsubscribe(this, &SceneManagerModelInterface::OnBeforeLoad);
    WorldGraphManager::Level->AfterLoad.Unsubscribe(this, &SceneManagerModelInterface::OnAfterLoad);
    WorldGraphManager::BeforeLevelCompletion->Unsubscribe(this, &SceneManagerModelInterface::OnBeforeCompletion);
    WorldGraphManager::AfterLevelCompletion->Unsubscribe(this, &SceneManagerModelInterface::OnAfterCompletion);
}

}  // namespace framework
