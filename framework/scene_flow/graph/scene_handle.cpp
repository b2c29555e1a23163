/*
 * Completes scene handles and their passages and properties once they are read from content.
 * Describe names the fields and registers FinishLoading, which ties the members to their handle
 * and expands the short `scene` field. MainPassage can add a passage later, on first need.
 */
#include "framework/scene_flow/graph/scene_handle.h"

namespace framework {
namespace {

const RegisterTypes<SceneHandle, SceneHandlePassage> kTypes;

}  // namespace

void SceneHandleMember::Describe(TypeBuilder<SceneHandleMember>& type) {
    type.Field("_handle", &SceneHandleMember::_handle);
}

SceneHandle* SceneHandleMember::Handle() const {
    return _handle.Get();
}

SceneHandlePassage& SceneHandlePassage::CreateDefault(SceneHandle& handle) {
    auto& passage = CreateAsset<SceneHandlePassage>();
    passage.SetName("Entry");
    passage._handle = handle;
    return passage;
}

void SceneHandle::Describe(TypeBuilder<SceneHandle>& type) {
    type.Field("_guid", &SceneHandle::_guid);
    type.Field("_buildPath", &SceneHandle::_buildPath);
    type.Field("_buildHasRefernece", &SceneHandle::_buildHasRefernece);
    type.Field("_passages", &SceneHandle::_passages);
    type.Field("_properties", &SceneHandle::_properties);
    type.Field("_environment", &SceneHandle::_environment);
    type.Field("scene", &SceneHandle::_scene);
    type.AfterLoad(&SceneHandle::FinishLoading);
}

void SceneHandle::FinishLoading() {
    const auto adopt = [this](SceneHandleMember& member) {
        // A member that already names a handle keeps it.
        if (!member._handle) member._handle = this;
    };
    for (const Ref<SceneHandlePassage>& passage : _passages) adopt(*passage);
    for (const Ref<SceneHandleProperty>& property : _properties) adopt(*property);

    // Without the short form, the path, build flag and id stay as they were read; with it, all
    // three are overwritten.
    if (_scene.empty()) return;
    _buildPath = _scene;
    _buildHasRefernece = true;
    // Takes what follows the last slash: in "levels/level_01" the slash is at 6, so the id starts
    // at 7. Without a slash, npos + 1 wraps to 0 and the whole text is the id.
    _guid.SetUserDefinedID(_scene.substr(_scene.rfind('/') + 1));
    if (Name().empty()) SetName(_guid.Value());
}

SceneHandlePassage& SceneHandle::MainPassage() {
    // The new passage is stored, so later calls return the same one.
    if (_passages.empty()) _passages.emplace_back(SceneHandlePassage::CreateDefault(*this));
    return *_passages.front();
}

}  // namespace framework
