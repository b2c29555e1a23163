#include "engine/platform/preferences.h"

#include "engine/base/files.h"
#include "engine/scene/application.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

class PreferencesTest : public EngineTest {
protected:
    static std::filesystem::path File() { return Application::DataPath() / "preferences.json"; }
};

TEST_F(PreferencesTest, OutliveTheRunAndKeepTheirKind) {
    Preferences::SetInt("count", -2147483647);
    Preferences::SetFloat("whole", 3);
    Preferences::SetFloat("part", 0.1f);
    Preferences::SetInt("gone", 1);
    Preferences::Delete("gone");
    EXPECT_THROW(Preferences::SetFloat("part", kInfinity), ArgumentFailure);
    Restart();

    EXPECT_EQ(Preferences::GetInt("count"), -2147483647);
    EXPECT_EQ(Preferences::GetFloat("whole"), 3);
    EXPECT_EQ(Preferences::GetFloat("part"), 0.1f);
    EXPECT_EQ(Preferences::GetInt("whole", 7), 7);
    EXPECT_FALSE(Preferences::Has("gone"));

    Preferences::DeleteAll();
    RunFrames();
    EXPECT_EQ(ReadWholeFile(File()), "{}\n");
}

TEST_F(PreferencesTest, ADamagedFileIsOneErrorAndTheDefaults) {
    const std::string damaged[] = {"",
                                   R"({"a": 1)",
                                   "[1]",
                                   R"({"a": 1, "b": "x"})",
                                   R"({"a": 1, "b": 99999999999})",
                                   R"({"a": 1, "b": 1e300})",
                                   std::string(100000, '[')};
    for (const std::string& text : damaged) {
        WriteFileAtomically(File(), text);
        Restart();
        EXPECT_EQ(Preferences::GetInt("a", 5), 5) << text;
        EXPECT_FALSE(Preferences::Has("b"));
        EXPECT_EQ(TakeErrors().size(), 1u) << text;
    }
}

TEST_F(PreferencesTest, AFailedWriteIsReportedOnceAndCanBeTriedAgain) {
    Preferences::SetInt("a", 1);
    std::filesystem::create_directories(File() / "in the way");
    RunFrames(3);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(Preferences::GetInt("a"), 1);

    std::filesystem::remove_all(File());
    EXPECT_TRUE(Preferences::Save());
    EXPECT_TRUE(std::filesystem::exists(File()));
}

}  // namespace
}  // namespace engine
