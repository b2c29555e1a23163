/*
 * Hands the milestones that `MilestoneEvents` lets through to their two services, without
 * parameters; the attribution one checks the settings at each event, the other does not.
 */
#include "game/integrations/publisher/events/milestone_events.h"

#include "engine/services/services.h"
#include "game/integrations/publisher/larkspan.h"

namespace game {

void AttributionEvents::Send(const std::string& event) {
    if (!Larkspan::Settings().useAttribution) return;
    Services::Attribution().Send(event, {});
    Larkspan::LogInfo("Attribution: sent " + event);
}

void MobileAnalyticsEvents::Send(const std::string& event) {
    Services::MobileAnalytics().Send(event, {});
}

}  // namespace game
