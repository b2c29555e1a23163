#pragma once

#include <vector>

#include "engine/base/callback_list.h"
#include "engine/scene/component.h"
#include "framework/framework.h"

namespace framework {

class SubSystem;

/// Takes the services of the "SubSystems" settings through the run, always in list order.
class SubSystemsInitializer {
public:
    using UpdateCallback = Callback<>;
    using StartCallback = Callback<>;

    /// How a service, which is an asset and has no hooks, hears of frames.
    class IUpdater {
    public:
        virtual ~IUpdater() = default;
        /// Raised once a frame.
        virtual CallbackList<>& onUpdate() = 0;
        /// Raised once, before the first `onUpdate`.
        virtual CallbackList<>& onStart() = 0;
    };

    /// Lives for the run on "subsystems_updater", and shuts the services down when it is destroyed.
    class Updater : public Component, public IUpdater {
    public:
        void Init();

        CallbackList<>& onUpdate() override { return _onUpdate; }
        CallbackList<>& onStart() override { return _onStart; }

        void OnStart() override { _onStart.Raise(); }
        void OnFrame() override { _onUpdate.Raise(); }
        void OnDestroy() override;

    private:
        std::vector<Ref<SubSystem>> _subSystems;
        CallbackList<> _onUpdate;
        CallbackList<> _onStart;
    };

    /// The start-up hook before the first scene. A missing entry, or a service that fails, ends the walk.
    static void InitializeSubsystems();
    /// The start-up hook after the first scene.
    static void SpawnInstance();
};

}  // namespace framework
