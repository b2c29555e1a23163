/*
 * Checks how an owner starts the modules in its hierarchy. Each part appends a letter and its
 * object's name to the owner's steps, so one string shows the order of all calls. Init runs for
 * all parts before the first LateInit, and DelayedInit waits for the following frame. No part can
 * note anything before it has been given its owner.
 */
#include "framework/core/modules/module_behaviour.h"
#include "framework/core/modules/modules_owner_behaviour.h"
#include "tests/support/engine_test.h"

namespace framework {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Machine : ModulesOwnerBehaviour<Machine> {
    std::string steps;
};

struct MachinePart : ModuleBehaviour<Machine> {
    void Init() override { Note("i"); }
    void LateInit() override { Note("l"); }
    void DelayedInit() override { Note("d"); }
    void Note(const char* step) const { Owner()->steps += step + Name() + " "; }
};

// Keeps the Init of its base, so it still notes that step before it fails in the next.
struct BrokenMachinePart : MachinePart {
    void LateInit() override { throw Failure("broken"); }
};

// Names Machine as its owner type without being one, so the cast to it fails at the start.
struct MachineImpostor : ModulesOwnerBehaviour<Machine> {};

struct DeepPart : MachinePart {};

/// Looks for a part further down while it starts, before that one has started itself.
struct SeekingPart : MachinePart {
    void Init() override {
        MachinePart::Init();
        Ref<DeepPart> found;
        // Notes the find only if the other part has no owner yet, which shows that it was found
        // before its own start.
        if (Owner()->Modules().TryGet(found) && !found->Owner()) Note("found");
    }
};

const RegisterTypes<Machine, MachinePart, SeekingPart, DeepPart> kTypes;

struct OwnedModules : EngineTest {
    Machine& Build() {
        LoadObjects(R"(
  - name: X
    components: [Machine, MachinePart]
    children:
      - {name: Y, components: [MachinePart], children: [{name: Z, active: false, components: [MachinePart]}]})");
        return At<Machine>("X");
    }

    // Initialised after the EngineTest base, so objects can already be loaded. No frame has run
    // yet, so the test body can still add parts before the start.
    Machine& machine = Build();
};

TEST_F(OwnedModules, StartInThreeStepsInHierarchyOrder) {
    RunFrames();
    // Z is started too, although its object is inactive.
    EXPECT_EQ(std::exchange(machine.steps, ""), "iX iY iZ lX lY lZ ");
    RunFrames();
    EXPECT_EQ(std::exchange(machine.steps, ""), "dX dY dZ ");

    machine.AddNewModule<MachinePart>();
    // A part added to a running owner goes through its first two steps at once and then waits for
    // the delayed one like the others.
    EXPECT_EQ(machine.steps, "iX lX ");
    RunFrames(2);
    EXPECT_EQ(machine.steps, "iX lX dX ");
}

TEST_F(OwnedModules, AFailureEndsTheStart) {
    At("X/Y").AddComponent<BrokenMachinePart>();
    SceneObject::Create("impostor").AddComponent<MachineImpostor>();
    RunFrames(3);
    // The failure in Y's second part ends the whole start: Z gets no late step, and no part gets a
    // delayed one even after three frames.
    EXPECT_EQ(machine.steps, "iX iY iY iZ lX lY ");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken"), HasSubstr("CastFailure")));
}

TEST_F(OwnedModules, APartFindsOneThatHasNotStartedYet) {
    At("X").AddComponent<SeekingPart>();
    At("X/Y/Z").AddComponent<DeepPart>();
    RunFrames();
    EXPECT_EQ(machine.steps, "iX iX foundX iY iZ iZ lX lX lY lZ lZ ");
}

TEST_F(OwnedModules, AnOwnerSwitchedOffInItsFirstFrameHasNoDelayedStart) {
    RunFrames();
    machine.Node().SetActive(false);
    RunFrames(2);
    // The delayed step belongs to the second frame, and by then the owner is inactive.
    EXPECT_EQ(machine.steps, "iX iY iZ lX lY lZ ");
}

TEST_F(OwnedModules, AQueryLeavesARunningWalkIntact) {
    std::string walked;
    for (MachinePart& part : machine.Modules().GetAll<MachinePart>()) {
        walked += part.Name();
        // Destroys the part the walk is standing on and then starts other queries, none of which
        // may disturb the outer loop.
        DestroyNow(part);
        Ref<BrokenMachinePart> missing;
        EXPECT_FALSE(machine.Modules().TryGet(missing));
        for (IModule<Machine>& other : machine.Modules()) walked += other.Owner() ? "?" : ".";
    }
    // Each dot is a part still alive, without an owner since no frame has run: two after X, one
    // after Y, none after Z.
    EXPECT_EQ(walked, "X..Y.Z");
    EXPECT_EQ(machine.Modules().Get<MachinePart>(), nullptr);
}

}  // namespace
}  // namespace framework
