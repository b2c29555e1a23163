/*
 * Passes the two buttons of the consent screen on to `Larkspan`: one stores the consent, the other
 * opens the policy.
 */
#include "game/integrations/publisher/privasy_policy_controller.h"

#include "engine/platform/links.h"
#include "game/integrations/publisher/larkspan.h"

namespace game {
namespace {

const RegisterTypes<PrivasyPolicyController> kTypes;

}  // namespace

void PrivasyPolicyController::Describe(TypeBuilder<PrivasyPolicyController>& type) {
    type.Method("AcceptPrivatePolicy", &PrivasyPolicyController::AcceptPrivatePolicy);
    type.Method("OpenPrivatePolicyLink", &PrivasyPolicyController::OpenPrivatePolicyLink);
}

void PrivasyPolicyController::AcceptPrivatePolicy() {
    // This only stores the answer. It does not close the screen, so a caller must not count on
    // that.
    Larkspan::SetGdprKey(1);
}

void PrivasyPolicyController::OpenPrivatePolicyLink() {
    Links::Open(Larkspan::GetPrivatePolicyLink());
}

}  // namespace game
