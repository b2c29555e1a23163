/*
 * Registers the options of a rope end's connection config under the same names as its members.
 */
#include "game/fighters/rope/rope_agent.h"

namespace game {

void ConnectionConfig::Describe(TypeBuilder<ConnectionConfig>& type) {
    type.Field("ShowAnchorPoint", &ConnectionConfig::ShowAnchorPoint);
    type.Field("Width", &ConnectionConfig::Width);
    type.Field("OverrideConnectionDepth", &ConnectionConfig::OverrideConnectionDepth);
    type.Field("ConnectionDepth", &ConnectionConfig::ConnectionDepth);
}

}  // namespace game
