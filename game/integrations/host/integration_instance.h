#pragma once

#include "engine/base/run_scoped.h"
#include "engine/scene/component.h"
#include "game/game.h"

namespace game {

class IntegrationManager;

template <class T = void>
class IntegrationInstance;

/// The game's side of an outside service. It sits on or below the host, which starts it.
template <>
class IntegrationInstance<> : public Component {
public:
    /// Called once by the host, maybe before this component's own `OnCreate`. Find other integrations through `root`
    /// here, because their `Instance` may still be none.
    virtual void Init(IntegrationManager& root) = 0;
};

/// The base of the integration `T`, which code outside the host reaches without a reference:
///
///     IntegrationInstance<AdsManager>::Instance()->TryToShowInterstitial("level_end");
template <class T>
class IntegrationInstance : public IntegrationInstance<> {
public:
    /// The one that was created last. None in a world without the host.
    static Ref<T> Instance() { return *_instance; }

    void OnCreate() override { *_instance = static_cast<T*>(this); }

private:
    static inline RunScoped<Ref<T>> _instance;
};

}  // namespace game
