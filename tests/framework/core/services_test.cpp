/*
 * Checks the life of the services listed in the settings, from Init at engine start to Destory on
 * quit. NotingService appends its name and the phase to the shared steps list, for Start and
 * Update through the updater's events. StartWith writes the settings before it starts the engine,
 * and the tests then compare the recorded steps of that run.
 */
#include "framework/core/services/sub_systems_project_settings.h"
#include "tests/support/engine_test.h"

namespace framework {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> steps;

struct NotingService : SubSystem {
    void Init() override { Note("Init"); }
    void SetupRefrences(SubSystemsInitializer::IUpdater& updater) override {
        Note("Setup");
        updater.onStart().Subscribe(this, [this] { Note("Start"); });
        updater.onUpdate().Subscribe(this, [this] { Note("Update"); });
    }
    void Destory() override { Note("Destory"); }
    void Note(const char* step) const { steps.push_back(Name() + "." + step); }
};

struct StuckService : SubSystem {
    void Init() override {}
    void Destory() override { throw Failure("stuck"); }
};

const RegisterTypes<NotingService, StuckService> kTypes;

struct Services : EngineTest {
    void StartWith(std::string_view list) {
        // The list is a global that outlives a test, and Init already writes to it during Start,
        // so it has to be emptied first.
        steps.clear();
        WriteContent("settings/sub_systems", fmt::format("{{type: SubSystemsProjectSettings, _subSystems: {}}}", list));
        Start();
    }
};

TEST_F(Services, GoThroughTheRunInListOrder) {
    StartWith("[{type: NotingService, name: A}, {type: NotingService, name: B}]");
    WriteContent("other", "objects: []");
    SceneLoader::Load("other", LoadMode::Single);
    RunFrames();
    TheEngine().Quit();
    // Each phase finishes for both services before the next begins, and loading a scene in Single
    // mode neither repeats Init nor loses a subscription.
    EXPECT_THAT(steps, ElementsAre("A.Init", "B.Init", "A.Setup", "B.Setup", "A.Start", "B.Start", "A.Update",
                                   "B.Update", "A.Destory", "B.Destory"));
}

TEST_F(Services, AMissingEntryEndsTheWalk) {
    StartWith("[{type: NotingService, name: A}, ~, {type: NotingService, name: C}]");
    RunFrames();
    TheEngine().Quit();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("SubSystem at index 1 is null! Check your project settings.")));
    // C stands behind the null entry and gets no phase at all, while A, handled before it, still
    // runs through to the end.
    EXPECT_THAT(steps, ElementsAre("A.Init", "A.Setup", "A.Start", "A.Update", "A.Destory"));
}

TEST_F(Services, MissingSettingsAreNamed) {
    EXPECT_EQ(SubSystemsProjectSettings::Get(), nullptr);
    Guarded(&SubSystemsInitializer::InitializeSubsystems);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("\"SubSystems\"")));
}

TEST_F(Services, OneThatFailsToShutDownDoesNotSkipTheOthers) {
    StartWith("[{type: StuckService}, {type: NotingService, name: B}]");
    TheEngine().Quit();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("stuck")));
    EXPECT_THAT(steps, Contains("B.Destory"));
}

}  // namespace
}  // namespace framework
