#pragma once

#include <vector>

#include "engine/base/log.h"
#include "framework/data_model/references/property.h"
#include "game/integrations/host/integration_instance.h"

namespace game {

/// The host of the integrations. When it is created it starts those on its own object and the active ones below, in
/// hierarchy order; a failure in one leaves the later ones unstarted. It never looks for more.
class IntegrationManager : public Component {
public:
    static void Describe(TypeBuilder<IntegrationManager>& type);

    /// The one log function of all integrations: a plain line of information.
    template <class Message>
    static void Log(const Message& message) {
        engine::Log::Info(fmt::to_string(message));
    }

    /// The first living integration that is a `T`, or null.
    template <class T>
    T* GetIntegration() const {
        for (const auto& instance : _instances) {
            if (T* found = Cast<T>(instance.Get())) return found;
        }
        return nullptr;
    }

    int LevelNumber() const { return _levelNumber.Value(); }

    void OnCreate() override;

private:
    Property<int> _levelNumber;

    std::vector<Ref<IntegrationInstance<>>> _instances;
};

}  // namespace game
