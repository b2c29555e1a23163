/*
 * Keeps a list of pending destructions and carries them out once a frame. Destroy and DestroyWith
 * only add entries; FinishDestruction hands the due ones to DestroyNow, which picks the way by
 * kind of object, and frees memory after the last hook has run.
 */
#include "engine/scene/destroy.h"

#include "engine/base/log.h"
#include "engine/base/run_scoped.h"
#include "engine/scene/lifecycle/lifecycle.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

/// Due once the time has come and the owner, if there is one, has gone.
struct Sentence {
    Ref<Object> object;
    double time = 0;
    Identity owner;
};

RunScoped<std::vector<Sentence>> sentences;

bool CarryOutDue() {
    bool any = false;
    const double now = Time::Now();
    // By index, because the last hooks may destroy more.
    for (size_t i = 0; i < sentences->size(); ++i) {
        // A copy, since a hook that destroys something may make the vector reallocate. The entry
        // is emptied before the call, so no later pass repeats it.
        const Sentence sentence = (*sentences)[i];
        if (!sentence.object || sentence.time > now || sentence.owner.IsAlive()) continue;
        (*sentences)[i].object = nullptr;
        DestroyNow(*sentence.object);
        any = true;
    }
    return any;
}

}  // namespace

void Destroy(Object& object, float delay) {
    // At time 10 a delay of 2 gives 12; without a delay, 0 is due at once.
    sentences->push_back({object, delay > 0 ? Time::Now() + delay : 0});
}

void DestroyWith(Object& object, const Trackable& owner) {
    sentences->push_back({object, 0, owner.Id()});
}

void DestroyNow(Object& object) {
    // Makes a second call for the same object do nothing.
    if (!object.Id().IsAlive()) return;
    if (auto* sceneObject = Cast<SceneObject>(&object)) return Lifecycle::Current().DestroyTrees({sceneObject});
    if (auto* component = Cast<Component>(&object)) return Lifecycle::Current().DestroyComponent(*component);
    if (auto* asset = Cast<Asset>(&object)) Guarded([asset] { asset->OnDestroy(); });
    ObjectStore::Current().Retire(object);
}

void FinishDestruction() {
    // Repeats because last hooks may add entries that are already due.
    while (CarryOutDue()) {
    }
    std::erase_if(*sentences, [](const Sentence& sentence) { return !sentence.object; });
    ObjectStore::Current().FreeRetired();
    Scenes::FreeUnloaded();
}

}  // namespace engine
