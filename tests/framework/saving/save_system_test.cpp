/*
 * Drives the save system through whole engine runs: content is written as YAML, bytes are laid in
 * the save folder, a run is started, and member values, log messages and files are compared.
 * Ending a run saves, so a second Start reads back what the first run wrote, and many tests rely
 * on this round trip. Content and files outlive a restart, while assets are looked up again for
 * the checks. The record at the end needs no engine; it shows how attributes fill fields.
 */
#include "framework/saving/save_system.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/platform/data_folder.h"
#include "engine/scene/application.h"
#include "framework/data_model/members/member_types.h"
#include "framework/saving/kinds/adaptable_class.h"
#include "framework/saving/kinds/data_model_save.h"
#include "tests/framework/saving/record_writer.h"
#include "tests/framework/saving/samples.h"
#include "tests/support/engine_test.h"

namespace framework {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

/// A service with one save, "state", of two models whose members are those of the sample data_model.save.
struct SaveSystemTest : EngineTest {
    // The defaults differ from what the sample holds: count is 5 here and -42 there, and nothing
    // defaults to a text where the file gives an empty one. A check can thus tell a loaded value
    // from a default.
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

    // Replaces the whole service file, so _saves has to be repeated when another field is set.
    // Call it before the Start that should see it.
    void Configure(std::string_view fields) {
        WriteContent("saves/save_system",
                     fmt::format("type: SaveSystem\n_saveTriggers: [model_a#trigger]\n{}", fields));
    }

    /// Starts a run that finds these bytes in the save's file.
    void StartWith(const std::string& bytes) {
        // The earlier run has to end first, because ending it saves and would replace the bytes
        // written next.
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
    // The first round reads the sample, the second what the first run wrote on ending. The added
    // member shows its default 9 in both.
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

// Builds a file with forward references, shared objects, runs of nulls and arrays longer than
// their lists, then reads it as built and as rewritten.
TEST_F(SaveSystemTest, AFileInOtherWritersWaysLoadsAndSurvivesBeingRewritten) {
    using nrbf::Tag;
    const auto list = [](const char* item) {
        return RecordType::GenericName("System.Collections.Generic.List", item, "");
    };
    const char* kEntry = "vellumark.Saving.Runtime.AdaptableSave+Entry";
    const char* kMember = "vellumark.MVVM.Runtime.DataModel+MemberSave";
    std::string longText;
    // The piece takes 9 bytes in UTF-8, as ü and ß take two each, so the text has 27000 bytes. Its
    // length is written seven bits at a time and needs three bytes.
    for (int i = 0; i < 3000; ++i) longText += "Grüße, ";

    RecordWriter file;
    // The root id is 1, the array that comes next. A bare number is written as a four-byte int, so
    // a field of one byte needs its uint8_t.
    file.Put(Tag::Header, 1, -1, 1, 0, Tag::Library, 2, RecordType::DisplayName("vellumark.Saving.Runtime"));
    // Ids have gaps, and no two differ only in sign.
    // Model b, three hundred models that the game no longer has, and model a.
    file.Put(Tag::Array, 1, uint8_t{0}, 1, 302, uint8_t{4}, kEntry, 2);
    // This record spells out the layout of an entry under id -3; later entries name -3 and give
    // values alone. Reference 10 points forward to an array written further down.
    file.Put(Tag::Class, -3, kEntry, 2, "key", "value", uint8_t{1}, uint8_t{2}, 2, Tag::Text, 4, "model_b",
             Tag::Reference, 10);
    // The ids run from -1000 to -1299 and from 2000 to 2299, clear of the others. With the two
    // real models the entries come to the 302 announced above.
    for (int i = 0; i < 300; ++i) {
        file.Put(Tag::ClassWithId, -1000 - i, -3, Tag::Text, 2000 + i, fmt::format("gone_{}", i), Tag::BoxedPrimitive,
                 uint8_t{8}, i);
    }
    file.Put(Tag::ClassWithId, -5, -3, Tag::Text, 6, "model_a", Tag::Reference, 11);

    // Model b's lists. Its unknown member holds a list that shares the array of "numbers".
    file.Put(Tag::Library, 12, RecordType::DisplayName("vellumark.MVVM.Runtime"));
    file.Put(Tag::Array, 10, uint8_t{0}, 1, 4, uint8_t{4}, kMember, 12);
    file.Put(Tag::Class, -13, kMember, 2, "guid", "data", uint8_t{1}, uint8_t{2}, 12, Tag::Text, 14, "flags",
             Tag::Reference, 20);
    file.Put(Tag::ClassWithId, -15, -13, Tag::Text, 16, "numbers", Tag::Reference, 21);
    file.Put(Tag::ClassWithId, -17, -13, Tag::Text, 18, "names", Tag::Reference, 22);
    file.Put(Tag::ClassWithId, -19, -13, Tag::Text, 31, "gone", Tag::Reference, 23);
    // Model a's long text, and an unknown member that shares the list of "numbers".
    file.Put(Tag::Array, 11, uint8_t{0}, 1, 3, uint8_t{4}, kMember, 12);
    file.Put(Tag::ClassWithId, -24, -13, Tag::Text, 25, "count", Tag::BoxedPrimitive, uint8_t{8}, 77);
    file.Put(Tag::ClassWithId, -26, -13, Tag::Text, 27, "nothing", Tag::Text, 28, longText);
    file.Put(Tag::ClassWithId, -29, -13, Tag::Text, 30, "ghost", Tag::Reference, 21);

    // The lists' arrays are as long as their capacity.
    const auto listLayout = [&](int id, const char* item, uint8_t itemsCode) {
        // Only the layout is written here; the caller puts the values straight after it. Item code
        // 7 needs one more byte for the kind of primitive, so the next line starts with three such
        // bytes, but with two for texts.
        file.Put(Tag::SystemClass, id, list(item), 3, "_items", "_size", "_version", itemsCode, uint8_t{0}, uint8_t{0});
    };
    listLayout(20, "System.Boolean", 7);
    file.Put(uint8_t{1}, uint8_t{8}, uint8_t{8}, Tag::Reference, 40, 3, 3);
    listLayout(21, "System.Int32", 7);
    file.Put(uint8_t{8}, uint8_t{8}, uint8_t{8}, Tag::Reference, 41, 5, 9);
    listLayout(22, "System.String", 6);
    file.Put(uint8_t{8}, uint8_t{8}, Tag::Reference, 42, 353, 1);
    // This list reuses layout 21 and array 41 with size 2. It must not shorten numbers, which
    // keeps five of the eight items.
    file.Put(Tag::ClassWithId, 23, 21, Tag::Reference, 41, 2, 2);
    file.Put(Tag::PrimitiveArray, 40, 4, uint8_t{1}, true, false, true, false);
    file.Put(Tag::PrimitiveArray, 41, 8, uint8_t{8}, 10, -20, 30, 40, 50, 0, 0, 0);
    // The items add up to 600: one text, 300 nulls, the shared text, 50 nulls, the last text and
    // 247 nulls. The size 353 ends exactly at the last text, and nulls read as empty texts.
    file.Put(Tag::TextArray, 42, 600, Tag::Text, 43, "one", Tag::LongNullRun, 300, Tag::Reference, 28);
    file.Put(Tag::ShortNullRun, uint8_t{50}, Tag::Text, 44, "last", Tag::ShortNullRun, uint8_t{247}, Tag::End);

    std::vector<std::string> names{"one"};
    names.resize(301);
    names.push_back(longText);
    names.resize(352);
    names.push_back("last");
    StartWith(file.bytes);
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(Count().Value(), 77);
        EXPECT_EQ(StateOf("model_a#nothing"), MemberState(longText));
        EXPECT_EQ(StateOf("model_a#added"), MemberState(9));
        EXPECT_EQ(StateOf("model_b#flags"), MemberState(std::vector{true, false, true}));
        EXPECT_EQ(StateOf("model_b#numbers"), MemberState(std::vector{10, -20, 30, 40, 50}));
        EXPECT_EQ(StateOf("model_b#names"), MemberState(names));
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
    // Swaps two member names of five letters each, so no length in the file changes. The search
    // from the back finds the true names, not the one just put in, because flags comes first.
    wrongList.replace(wrongList.find("flags"), 5, "names");
    wrongList.replace(wrongList.rfind("names"), 5, "flags");
    const std::pair<std::string, const char*> cases[] = {
        {"", ".unreadable"}, {ReadSample("equipped.save"), ".unreadable.2"}, {wrongList, ".unreadable.3"}};

    for (const auto& [bytes, suffix] : cases) {
        StartWith(bytes);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The save state cannot be read")));
        // In the third case model_a is sound, yet count must be back at its default 5 and not at
        // -42.
        EXPECT_EQ(Count().Value(), 5);
        EXPECT_FALSE(Service().GetSavedItem("state")->SuccessfulyLoaded());
        Service().SaveAll();
        EXPECT_EQ(ReadWholeFile(FileOf("state").concat(suffix)), bytes);
    }
}

TEST_F(SaveSystemTest, OneSaveThatCannotBeWrittenStopsNoOtherAndIsReportedEachTime) {
    Configure("_saves: [state, {type: DataModelSave, name: second, _saveID: second, _models: [model_b]}]");
    const std::string old = ReadSample("data_model.save");
    StartWith(old);
    // A folder where the file should be, and a draft folder that an earlier version left.
    fs::remove(FileOf("state"));
    // The inner folder keeps the directory from being empty, so neither a rename nor a plain
    // remove clears it out of the way.
    fs::create_directories(FileOf("state") / "full");
    fs::create_directories(FileOf("second").concat(".tmp") / "full");

    EXPECT_FALSE(Service().SaveAll());
    // The trigger saves a second time, hence two errors below: a failure is reported again and not
    // only once.
    Assets::Load<VoidEvent>("model_a#trigger").Invoke();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The save state could not be written. Could not replace " +
                                                    FileOf("state").string()),
                                          HasSubstr("The save state could not be written")));
    EXPECT_TRUE(fs::is_regular_file(FileOf("STATIC_CONTAINER")));
    EXPECT_TRUE(fs::is_regular_file(FileOf("second")));
    fs::remove_all(FileOf("state"));
    EXPECT_TRUE(Service().SaveAll());
}

TEST_F(SaveSystemTest, AListenerThatFailsOnLoadingIsReportedAndTheGoodFileStays) {
    Configure("_saves: [state, {type: DataModelSave, name: second, _saveID: second, _models: [model_b]}]");
    StartWith(ReadSample("data_model.save"));
    Service().SaveAll();
    Count().SetValue(0);
    Assets::Load<IntProperty>("model_a#added").SetValue(0);
    // Subscribed after the value is set to 0, so it fails only when loading brings back -42. The
    // member added comes later in the model and must still return to 9.
    Count().ValueChanged().Subscribe(&Count(), [](int, int) { throw Failure("a listener failed"); });

    Service().LoadAll();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("a listener failed")));
    EXPECT_EQ(Count().Value(), -42);
    EXPECT_EQ(StateOf("model_a#added"), MemberState(9));
    EXPECT_TRUE(Service().GetSavedItem("state")->SuccessfulyLoaded());
    EXPECT_TRUE(Service().GetSavedItem("second")->SuccessfulyLoaded());
    EXPECT_FALSE(fs::exists(FileOf("state").concat(".unreadable")));
}

TEST_F(SaveSystemTest, ASecondCopyOnTheFolderLoadsAndPlaysButWritesNothing) {
    StartWith(ReadSample("data_model.save"));
    Restart();
    const std::string written = ReadWholeFile(FileOf("state"));
    // A lock from flock belongs to the open file, not to the process, so this second descriptor
    // shuts the engine out just as another process would.
    const int other = open(DataFolder::LockPath().c_str(), O_RDWR);
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    WriteFileAtomically(FileOf("STATIC_CONTAINER"), "not a save");
    Start();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The file is left as it is")));
    EXPECT_EQ(Count().Value(), -42);
    Count().SetValue(6);
    EXPECT_FALSE(Service().SaveAll());
    EXPECT_EQ(ReadWholeFile(FileOf("state")), written);
    EXPECT_EQ(ReadWholeFile(FileOf("STATIC_CONTAINER")), "not a save");
    EXPECT_THAT(Messages(), Contains(Field(&LogMessage::text, HasSubstr(DataFolder::kInUse))));

    // The lock goes with the process or file that held it, and a lock file left behind keeps nobody out.
    close(other);
    Start();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The file is kept as")));
    EXPECT_TRUE(Service().SaveAll());
    EXPECT_TRUE(fs::exists(FileOf("STATIC_CONTAINER").concat(".unreadable")));
}

TEST_F(SaveSystemTest, TheLargestSaveThatIsWrittenReadsBack) {
    Configure("_saves: []");
    Start();
    // Just under the limit of what is read, and then over it: the second write is refused, the old file kept.
    for (const size_t length : {size_t{16 << 20} - 1000, size_t{16 << 20}}) {
        // 16 << 20 is 16777216. The 1000 bytes held back leave room for the records around the
        // text; at the full length those records push the file over.
        SaveSystem::Container().SetString("long", std::string(length, 'a'));
        const bool saved = Service().SaveAll();
        EXPECT_EQ(saved, length < size_t{16 << 20});
        if (!saved) {
            EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("more than is read back")));
        }
        // Saving on quit is off from the next run on, so that ending the run of the refused text
        // does not try to write it once more.
        Configure("_saves: []\n_autosavingSettings: {onApplicationQuit: false}");
        Start();
        EXPECT_EQ(SaveSystem::Container().GetString("long", "").size(), size_t{16 << 20} - 1000);
    }
}

TEST_F(SaveSystemTest, ASaveWithARefusedIdDoesNotOverwriteTheFirst) {
    Configure("_saves: [state, {type: DataModelSave, name: twin, _saveID: state}]");
    // The first run sees the default 5 and ends with 6. The second finds 6, so the twin, which has
    // no models, has not written over the file.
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
    // Three seconds at half speed are 1.5 scaled seconds, enough for one interval of 1; real time
    // would give about three.
    RunSeconds(3);
    EXPECT_EQ(saves, 1);
    // Leaving gives two saves, one for the focus and one for the pause, and coming back gives
    // none. With the autosave before and the quit after, that makes 4.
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

    // An id past the end selects the last folder: 1 is the copy and 2 the empty one, so 99 means
    // 2. No file is there, and count falls back to 5.
    Service().ChangeSubFolder(99);
    EXPECT_THAT(Service().CurrentSavePath(), testing::EndsWith("/saves/empty/"));
    EXPECT_EQ(Count().Value(), 5);
    // Deleting the current folder moves to the one before it and loads it, which brings back the 6
    // from the copy.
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

// A record filled from attributes in a chain: lives gets 3, best takes over the value of lives,
// and title is made from it by a method. The members start at zero or empty, so the expected
// values come from the attributes.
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
