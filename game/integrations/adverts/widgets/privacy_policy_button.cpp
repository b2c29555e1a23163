/*
 * Subscribes to the required `Button` on creation, and looks up the policy link at each click
 * rather than beforehand.
 */
#include "game/integrations/adverts/widgets/privacy_policy_button.h"

#include "engine/platform/links.h"
#include "engine/ui/controls/button.h"
#include "game/integrations/publisher/larkspan.h"

namespace game {
namespace {

const RegisterTypes<PrivacyPolicyButton> kTypes;

}  // namespace

void PrivacyPolicyButton::OnCreate() {
    Node().RequireComponent<Button>().Clicked.Subscribe(this, [] { Links::Open(Larkspan::GetPrivatePolicyLink()); });
}

}  // namespace game
