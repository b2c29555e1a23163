#include "framework/saving/save_system.h"

#include "engine/scene/application.h"
#include "framework/data_model/members/member_types.h"
#include "framework/saving/kinds/adaptable_class.h"
#include "framework/saving/kinds/data_model_save.h"
#include "tests/framework/saving/samples.h"
#include "tests/support/engine_test.h"

namespace framework {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

/// A service with one save, "state", of two models whose members are those of the sample data_model.save.
struct SaveSystemTest : EngineTest {
    SaveSystemTest() {
        WriteContent("model_a", R"(
type: DataModel
_members:
  - {type: IntProperty, name: count, _saveState: true, _defaultValue: 5}
  - {type: LongProperty, name: ticks, _saveState: true}
  - {type: FloatProperty, name: ratio, _saveState: true}
  - {type: StringProperty, name: nothing, _saveState: true, _defaultValue: something}
  - {type: IntProperty, name: added, _saveState: true, _defaultValue: 9}
  - {type: VoidEvent, name: trigger})");
        WriteContent("model_b", R"(
type: DataModel
_members:
  - {type: BoolCollectionProperty, name: flags, _saveState: true}
  - {type: IntCollectionProperty, name: numbers, _saveState: true}
  - {type: StringCollectionProperty, name: names, _saveState: true})");
        WriteContent("state", "type: DataModelSave\n_saveID: state\n_models: [model_a, model_b]");
        Configure("_saves: [state]");
    }

    void Configure(std::string_view fields) {
        WriteContent("saves/save_system",
                     fmt::format("type: SaveSystem\n_saveTriggers: [model_a#trigger]\n{}", fields));
    }

    /// Starts a run that finds these bytes in the save's file.
    void StartWith(const std::string& bytes) {
        Restart();
        WriteFileAtomically(FileOf("state"), bytes);
        Start();
    }

    static fs::path FileOf(const std::string& id) { return Application::DataPath() / "saves/save" / (id + ".save"); }
    static SaveSystem& Service() { return Assets::Load<SaveSystem>("saves/save_system"); }
    static IntProperty& Count() { return Assets::Load<IntProperty>("model_a#count"); }
    static MemberState StateOf(const char* member) { return Assets::Load<DataModelMember>(member).State(); }
};

TEST_F(SaveSystemTest, AForeignFileLoadsByIdAndSurvivesBeingRewritten) {
    StartWith(ReadSample("data_model.save"));
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(Count().Value(), -42);
        EXPECT_EQ(StateOf("model_a#ticks"), MemberState(int64_t{5'000'000'000}));
        EXPECT_EQ(StateOf("model_a#nothing"), MemberState(std::string()));
        EXPECT_EQ(StateOf("model_a#added"), MemberState(9));
        EXPECT_EQ(StateOf("model_b#flags"), MemberState(std::vector{true, false, true}));
        EXPECT_EQ(StateOf("model_b#numbers"), MemberState(std::vector{10, -20, 30, 40, 50}));
        EXPECT_EQ(StateOf("model_b#names"), MemberState(std::vector<std::string>{"one", "", "three"}));
        Start();
    }
}

TEST_F(SaveSystemTest, TheContainerKeepsLooseValuesAndTheLogSaysWhatWasMissing) {
    Start();
    EXPECT_EQ(Messages().front().text,
              "SaveSystem: Next Saves is loaded: \nSTATIC_CONTAINER WITH DEFAULT VALUE\nstate WITH DEFAULT VALUE\n");
    SaveSystem::Container().SetInt("k", 3);
    SaveSystem::Container().SetValue("turn", FromEuler({10, 20, 30}));
    Start();
    EXPECT_EQ(SaveSystem::Container().GetInt("k", 0), 3);
    EXPECT_EQ(SaveSystem::Container().GetInt("absent", 7), 7);
    EXPECT_EQ(SaveSystem::Container().GetValue("turn", Quat()), FromEuler({10, 20, 30}));
    EXPECT_THROW(SaveSystem::Container().GetFloat("k", 0), CastFailure);
}

TEST_F(SaveSystemTest, AnUnreadableFileIsKeptAndNothingOfItStaysLoaded) {
    // The last is sound up to the second model, whose list is not of its member's kind.
    std::string wrongList = ReadSample("data_model.save");
    wrongList.replace(wrongList.find("flags"), 5, "names");
    wrongList.replace(wrongList.rfind("names"), 5, "flags");
    const std::pair<std::string, const char*> cases[] = {
        {"", ".unreadable"}, {ReadSample("equipped.save"), ".unreadable.2"}, {wrongList, ".unreadable.3"}};

    for (const auto& [bytes, suffix] : cases) {
        StartWith(bytes);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The save state cannot be read")));
        EXPECT_EQ(Count().Value(), 5);
        EXPECT_FALSE(Service().GetSavedItem("state")->SuccessfulyLoaded());
        Service().SaveAll();
        EXPECT_EQ(ReadWholeFile(FileOf("state").concat(suffix)), bytes);
    }
}

TEST_F(SaveSystemTest, AFailedWriteIsReportedLeavesTheOldFileAndDoesNotStopItsTrigger) {
    const std::string old = ReadSample("data_model.save");
    StartWith(old);
    const fs::path obstacle = FileOf("state").concat(".tmp");
    fs::create_directories(obstacle / "full");

    EXPECT_THROW(Service().SaveAll(), FileFailure);
    Assets::Load<VoidEvent>("model_a#trigger").Invoke();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not be saved")));
    EXPECT_EQ(ReadWholeFile(FileOf("state")), old);
    fs::remove_all(obstacle);
}

TEST_F(SaveSystemTest, ASaveWithARefusedIdDoesNotOverwriteTheFirst) {
    Configure("_saves: [state, {type: DataModelSave, name: twin, _saveID: state}]");
    for (const int expected : {5, 6}) {
        Start();
        EXPECT_THAT(TakeErrors(),
                    ElementsAre(HasSubstr("The saveID state of twin (DataModelSave) are already exists")));
        EXPECT_EQ(Count().Value(), expected);
        Count().SetValue(6);
    }
}

TEST_F(SaveSystemTest, APackageHoldsItsSavesInOneFile) {
    Configure("_saves: [{type: SavePackage, _saveID: all, _subSaves: [state]}]");
    Start();
    Count().SetValue(6);
    Start();
    EXPECT_EQ(Count().Value(), 6);
    EXPECT_TRUE(Service().GetSavedItem<DataModelSave>("state")->SuccessfulyLoaded());
    EXPECT_FALSE(Service().SaveExists("state"));
}

TEST_F(SaveSystemTest, TheAutosaverGoesByScaledTimeAndTheApplication) {
    Configure("_autosavingSettings: {autosaveInterval: 1, onApplicationPause: true, onApplicationLooseFocus: true}");
    Start();
    int saves = 0;
    SaveSystem::onBeforeSave->Subscribe(&Service(), [&saves] { ++saves; });
    Time::SetScale(0.5f);
    RunSeconds(3);
    EXPECT_EQ(saves, 1);
    for (const bool away : {true, false}) {
        TheEngine().SetFocused(!away);
        TheEngine().SetPaused(away);
    }
    TheEngine().Quit();
    EXPECT_EQ(saves, 4);
}

TEST_F(SaveSystemTest, SubFoldersAreSeparateSlots) {
    Start();
    EXPECT_THROW(Service().DeleteSubFolder(0), ArgumentFailure);
    Count().SetValue(6);
    Service().SaveAll();
    EXPECT_TRUE(Service().CopySubFolder(0));
    Service().AddSubFolder("empty/");

    Service().ChangeSubFolder(99);
    EXPECT_THAT(Service().CurrentSavePath(), testing::EndsWith("/saves/empty/"));
    EXPECT_EQ(Count().Value(), 5);
    Service().DeleteSubFolder(2);
    EXPECT_EQ(Service().CurrentSubFolderId(), 1);
    EXPECT_EQ(Count().Value(), 6);

    Service().DeleteAllSaves();
    EXPECT_THAT(Messages().back().text, HasSubstr(FileOf("state").string()));
    EXPECT_FALSE(fs::exists(Service().RootSavePath()));
}

TEST_F(SaveSystemTest, SwitchedOffItTouchesNoFile) {
    Configure("_enabled: false\n_saves: [state]");
    Start();
    Start();
    EXPECT_FALSE(fs::exists(Service().RootSavePath()));
}

struct GrownRecord : AdaptableClass {
    static void Describe(TypeBuilder<GrownRecord>& type) {
        type.Field("lives", &GrownRecord::lives).Attribute(AdaptedValueAttribute(3));
        type.Attribute(AdaptedValueProviderAttribute("best"));
        type.Field("best", &GrownRecord::best).Field("title", &GrownRecord::title);
        type.Method("Title", &GrownRecord::Title)
            .Attribute(AdaptedValueProviderAttribute("title", &GrownRecord::Title));
    }
    std::string Title() const { return fmt::format("{} lives", lives); }

    int lives = 0;
    int best = 0;
    std::string title;
};

TEST(AdaptableClass, AttributesGiveFieldsTheirStartingValues) {
    const auto record = AdaptableClass::OnDeserializing<GrownRecord>();
    EXPECT_EQ(record.best, 3);
    EXPECT_EQ(record.title, "3 lives");
}

}  // namespace
}  // namespace framework
