/*
 * Checks that Preferences last from one run to the next and what becomes of their file when it is
 * damaged, too long, blocked or in use by another copy. Restart stands for the next run: a test
 * sets values or writes the file's text itself, restarts, and reads back through Preferences.
 * Failures come as engine errors, which TakeErrors hands over and clears.
 */
#include "engine/platform/preferences.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/base/files.h"
#include "engine/platform/data_folder.h"
#include "engine/scene/application.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class PreferencesTest : public EngineTest {
protected:
    static std::filesystem::path File() { return Application::DataPath() / "preferences.json"; }
};

TEST_F(PreferencesTest, OutliveTheRunAndKeepTheirKind) {
    // A float cannot hold this number exactly, so it would come back changed if whole numbers
    // passed through one.
    Preferences::SetInt("count", -2147483647);
    Preferences::SetFloat("whole", 3);
    Preferences::SetFloat("part", 0.1f);
    Preferences::SetInt("gone", 1);
    Preferences::Delete("gone");
    // Refused values leave the old ones alone: "part" is still 0.1 after the restart.
    EXPECT_THROW(Preferences::SetFloat("part", kInfinity), ArgumentFailure);
    EXPECT_THROW(Preferences::SetInt("\xFF", 1), ArgumentFailure);
    Restart();

    EXPECT_EQ(Preferences::GetInt("count"), -2147483647);
    EXPECT_EQ(Preferences::GetFloat("whole"), 3);
    EXPECT_EQ(Preferences::GetFloat("part"), 0.1f);
    // 3 was set as a float and stays one in the file, so asking for an int gives the default.
    EXPECT_EQ(Preferences::GetInt("whole", 7), 7);
    EXPECT_FALSE(Preferences::Has("gone"));

    Preferences::DeleteAll();
    RunFrames();
    EXPECT_EQ(ReadWholeFile(File()), "{}\n");
}

TEST_F(PreferencesTest, ADamagedFileIsKeptAsideWithOneErrorThatSaysWhereAndTheDefaults) {
    // Pairs a file's text with what the error must say. Columns count from 1: the second text has
    // 7 characters and fails at column 8, just past its end.
    const std::pair<std::string, const char*> damaged[] = {
        {"", "line 1, column 1"},
        {R"({"a": 1)", "line 1, column 8"},
        {"{\n\"a\": 1,\n\"b\": }", "line 3, column 6"},
        {"[1]", "no JSON object but array"},
        {R"({"a": 1, "b": "x"})", "\"b\" holds no usable number"},
        {R"({"a": 1, "b": 99999999999})", "\"b\""},
        {R"({"a": 1, "b": 1e300})", "\"b\""},
        {std::string(100000, '['), "column 100001"},
    };
    for (const auto& [text, where] : damaged) {
        WriteFileAtomically(File(), text);
        Restart();
        // A damaged file counts for nothing as a whole: "a" is 1 in several of these texts, yet
        // the default comes back.
        EXPECT_EQ(Preferences::GetInt("a", 5), 5) << text;
        EXPECT_FALSE(Preferences::Has("b"));
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(where), HasSubstr("The file is kept as")))) << text;
        EXPECT_EQ(ReadWholeFile(File().concat(".unreadable")), text);
        EXPECT_FALSE(AnythingAt(File()));
        std::filesystem::remove(File().concat(".unreadable"));
    }
}

TEST_F(PreferencesTest, TheLargestFileThatIsReadIsWrittenBackReadably) {
    // Exactly as long as the reader takes, written on one line as the game does.
    std::string text = "{";
    // An entry takes 12 bytes, so the loop ends at 1 + 87380 * 12 = 1048561, 15 short of the
    // limit. The last entry needs 6 besides its name, which leaves 9 for the name.
    for (int i = 0; text.size() < (1 << 20) - 20; ++i) text += fmt::format("\"k{:06}\":{},", i, i % 10);
    text += fmt::format("\"{}\":1}}\n", std::string((1 << 20) - text.size() - 6, 'z'));
    ASSERT_EQ(text.size(), size_t{1} << 20);
    WriteFileAtomically(File(), text);

    Restart();
    // One digit replaces another, so the file keeps its length and still just fits.
    Preferences::SetInt("k000000", 1);
    EXPECT_TRUE(Preferences::Save());
    Restart();
    EXPECT_EQ(Preferences::GetInt("k000000"), 1);
    EXPECT_EQ(Preferences::GetInt("k000009"), 9);

    // One more would make a file too long to be read, and is not written.
    Preferences::SetInt("k999999", 1);
    EXPECT_FALSE(Preferences::Save());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("more than is read")));
    EXPECT_EQ(ReadWholeFile(File()).size(), size_t{1} << 20);
}

TEST_F(PreferencesTest, AFailedWriteIsReportedOnceAndCanBeTriedAgain) {
    Preferences::SetInt("a", 1);
    // A folder that is not empty stands where the file should go, so writing fails in all three
    // frames but is reported once.
    std::filesystem::create_directories(File() / "in the way");
    RunFrames(3);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(Preferences::GetInt("a"), 1);

    std::filesystem::remove_all(File());
    // The value was not set again: what failed to be written is still waiting.
    EXPECT_TRUE(Preferences::Save());
    EXPECT_TRUE(std::filesystem::exists(File()));
}

TEST_F(PreferencesTest, ACopyThatFoundTheFolderInUseReadsThemAndWritesNothing) {
    std::filesystem::create_directories(Application::DataPath());
    // A flock belongs to this opening of the file, so it shuts out other openings even from the
    // same process.
    const int other = open(DataFolder::LockPath().c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    // The second text is damaged, yet it too must stay in place rather than be set aside.
    const std::pair<std::string, int> files[] = {{"{\"a\": 1}\n", 1}, {"{\"a\": ", 0}};
    for (const auto& [text, read] : files) {
        WriteFileAtomically(File(), text);
        Restart();
        EXPECT_EQ(Preferences::GetInt("a", 0), read);
        Preferences::SetInt("a", 2);
        EXPECT_FALSE(Preferences::Save());
        RunFrames(2);
        EXPECT_EQ(ReadWholeFile(File()), text);
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The file is left as it is")));
    close(other);
}

}  // namespace
}  // namespace engine
