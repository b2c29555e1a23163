/*
 * Checks that the host initializes its child integrations in order, skips inactive ones and stops
 * at the first that fails. The test loads a host with four children, one of which can't start, and
 * counts the Init calls on the others.
 */
#include "game/integrations/host/integration_manager.h"

#include "tests/game/integrations/integrations_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

struct CountedIntegration : IntegrationInstance<CountedIntegration> {
    void Init(IntegrationManager&) override { ++inits; }
    int inits = 0;
};

// Makes the type known by name, so that the content loaded below can list CountedIntegration as a
// component.
const RegisterTypes<CountedIntegration> kTypes;

using IntegrationHost = IntegrationsTest;

TEST_F(IntegrationHost, StartsActiveIntegrationsInOrderUntilOneFails) {
    LoadObjects(R"(
- name: host
  components: [IntegrationManager: {_levelNumber: models/levels#CurrentLevelNumber}]
  children:
    - {name: asleep, active: false, components: [CountedIntegration]}
    - {name: first, components: [CountedIntegration]}
    - {name: without_mediation, components: [AdsManager]}
    - {name: last, components: [CountedIntegration]}
)");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no mediation integration")));
    EXPECT_EQ(At<CountedIntegration>("host/asleep").inits, 0);
    EXPECT_EQ(At<CountedIntegration>("host/first").inits, 1);
    EXPECT_EQ(At<CountedIntegration>("host/last").inits, 0);
    // The child named asleep comes earlier in the host, but being inactive it is not the one
    // found.
    EXPECT_EQ(At<IntegrationManager>("host").GetIntegration<IntegrationInstance<>>()->Name(), "first");
    // The instance is set even though Init was not called on it, so having an instance does not
    // mean that an integration has started.
    EXPECT_EQ(CountedIntegration::Instance()->Name(), "last");

    // The adverts manager exists but failed to start. Requests must end in a log line each, and
    // the empty callback must do no harm.
    Adverts().ShowInterstitial("anywhere");
    Adverts().ShowRewardedVideo("anywhere", {});
    EXPECT_THAT(Logged("is not ready yet!"), SizeIs(2));
}

}  // namespace
}  // namespace game
