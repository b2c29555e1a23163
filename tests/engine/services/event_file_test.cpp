#include "engine/services/analytics/event_file.h"

#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "engine/scene/application.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using EventFiles = EngineTest;

TEST_F(EventFiles, StayBoundedAndHoldOneJsonObjectALine) {
    const std::filesystem::path path = Application::DataPath() / "events/sample.jsonl";
    EventFile file(path, 1000);
    file.Open();
    for (int i = 0; i < 100; ++i) file.Append("say \"hi\"\n", {{"number", i}, {"text", "\xFF\n"}});

    EXPECT_LE(std::filesystem::file_size(path), 1000u);
    EXPECT_LE(std::filesystem::file_size(path.string() + ".old"), 1000u);
    std::istringstream lines(ReadWholeFile(path));
    nlohmann::json last;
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

}  // namespace
}  // namespace engine
