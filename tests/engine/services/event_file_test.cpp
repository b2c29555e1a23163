/*
 * Writes analytics events and device ids into the data folder and puts obstacles in their way. It
 * checks that files stay within their limit, that a broken place costs a single warning instead of
 * a failure or a hang, and that a folder in use by another copy is left alone. Messages collects
 * what was logged, so tests compare its size before and after.
 */
#include "engine/services/analytics/event_file.h"

#include <sstream>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/files.h"
#include "engine/platform/data_folder.h"
#include "engine/scene/application.h"
#include "engine/services/analytics/local_analytics.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using EventFiles = EngineTest;

TEST_F(EventFiles, StayBoundedAndHoldOneJsonObjectALine) {
    const std::filesystem::path path = Application::DataPath() / "events/sample.jsonl";
    EventFile file(path, 1000);
    file.Open();
    // The quotes, the line breaks and a byte that is not valid UTF-8 would each spoil a line if
    // written as they are.
    for (int i = 0; i < 100; ++i) file.Append("say \"hi\"\n", {{"number", i}, {"text", "\xFF\n"}});

    EXPECT_LE(std::filesystem::file_size(path), 1000u);
    EXPECT_LE(std::filesystem::file_size(path.string() + ".old"), 1000u);
    std::istringstream lines(ReadWholeFile(path));
    nlohmann::json last;
    // parse throws on a broken line, so this loop checks each line as well as finding the last.
    // The newest event has to be in the main file, not in the old one.
    for (std::string line; std::getline(lines, line);) last = nlohmann::json::parse(line);
    EXPECT_EQ(last["event"], "say \"hi\"\n");
    EXPECT_EQ(last["parameters"]["number"], 99);
}

TEST_F(EventFiles, ThatCannotBeWrittenCostOneWarning) {
    WriteFileAtomically(Application::DataPath() / "events", "a file where the folder should be");
    EventFile file(Application::DataPath() / "events/sample.jsonl");
    file.Open();
    file.Append("one");
    file.Append("two");
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].type, LogType::Warning);
}

TEST_F(EventFiles, AnythingButAFileInTheirPlaceCostsOneWarningAndNeverWaits) {
    namespace fs = std::filesystem;
    const fs::path folder = Application::DataPath() / "events";
    fs::create_directories(folder / "folder.jsonl");
    // Opening a pipe for writing normally waits for a reader, and none ever comes here.
    ASSERT_EQ(mkfifo((folder / "pipe.jsonl").c_str(), 0600), 0);
    fs::create_symlink(folder / "elsewhere", folder / "nowhere.jsonl");
    fs::create_symlink("/dev/null", folder / "device.jsonl");

    for (const char* name : {"folder", "pipe", "nowhere", "device"}) {
        const size_t before = Messages().size();
        EventFile file(folder / fmt::format("{}.jsonl", name));
        file.Open();
        file.Append("one");
        file.Append("two");
        ASSERT_EQ(Messages().size(), before + 1) << name;
        EXPECT_THAT(Messages().back().text, testing::HasSubstr(name));
    }
    // Opening a dangling link with permission to create would make its target.
    EXPECT_FALSE(fs::exists(folder / "elsewhere"));
}

TEST_F(EventFiles, ADeviceIdThatCannotBeReadIsOneWarningAndReplaced) {
    namespace fs = std::filesystem;
    const fs::path path = Application::DataPath() / "events/device_id";
    // Reading /dev/zero to its end would never finish, and the pipe would wait for a writer. The
    // last two are ordinary files with a length that no id has.
    const std::function<void()> damages[] = {
        [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
        [&] { fs::create_symlink(path.parent_path() / "nowhere", path); },
        [&] { fs::create_symlink("/dev/zero", path); },
        [&] { WriteFileAtomically(path, std::string(1000, 'x')); },
        [&] { WriteFileAtomically(path, "short"); },
    };
    for (const auto& damage : damages) {
        fs::create_directories(path.parent_path());
        // Removes a link itself, not what it points to.
        fs::remove(path);
        damage();
        const size_t before = Messages().size();
        const std::string id = LocalAttribution().DeviceId();
        ASSERT_EQ(Messages().size(), before + 1);
        EXPECT_THAT(Messages().back().text, testing::HasSubstr(path.string()));
        EXPECT_EQ(ReadWholeFile(path), id);
        // A new object reads the replacement back, so the id lasts.
        EXPECT_EQ(LocalAttribution().DeviceId(), id);
    }
}

TEST_F(EventFiles, AreNotWrittenByACopyOfTheGameThatFoundTheFolderInUse) {
    std::filesystem::create_directories(Application::DataPath());
    // Stands in for the other copy. Locks made by flock belong to the open file, so this one also
    // conflicts within a single process. It has to be held before the event file opens.
    const int other = open(DataFolder::LockPath().c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    EventFile file(Application::DataPath() / "events/sample.jsonl");
    file.Open();
    file.Append("one");
    EXPECT_FALSE(std::filesystem::exists(Application::DataPath() / "events/sample.jsonl"));
    // An id is still given, but it is not written to the folder.
    EXPECT_EQ(LocalAttribution().DeviceId().size(), 36u);
    EXPECT_FALSE(std::filesystem::exists(Application::DataPath() / "events/device_id"));
    close(other);
}

}  // namespace
}  // namespace engine
