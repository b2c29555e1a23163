#pragma once

#include "engine/scene/component.h"
#include "engine/services/services.h"

namespace engine {

/// The app-metrics service's place in a scene. Whoever starts the services looks for it, so a scene without one
/// collects no metrics.
class MetricsStarter : public Component {
public:
    void Start(const std::string& apiKey) const { Services::Metrics().Start(apiKey); }
};

}  // namespace engine
