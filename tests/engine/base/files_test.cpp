#include "engine/base/files.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

class Files : public testing::Test {
protected:
    ~Files() override { fs::remove_all(folder); }

    const fs::path folder = fs::temp_directory_path() / fmt::format("tautline_files_{}", getpid());
    const fs::path file = folder / "saves" / "progress";
    const fs::path draft = folder / "saves" / "progress.tmp";
};

TEST_F(Files, ReadingIsBounded) {
    const std::string bytes("a\0b", 3);
    WriteFileAtomically(file, bytes);
    EXPECT_EQ(ReadWholeFile(file, 3), bytes);
    EXPECT_THROW(ReadWholeFile(file, 2), FileFailure);
    EXPECT_THROW(ReadWholeFile(folder), FileFailure);
    EXPECT_THROW(ReadWholeFile(folder / "missing"), FileFailure);
}

TEST_F(Files, AStoppedWriteLeavesTheOldBytesOrTheNew) {
    using enum WriteStep;
    for (const WriteStep stop : {Create, Write, Check, Flush, Rename, FlushFolder}) {
        WriteFileAtomically(file, "old");
        const auto stopThere = [stop](WriteStep step) {
            if (step == stop) throw Failure("stopped");
        };
        EXPECT_THROW(WriteFileAtomically(file, "new", stopThere), Failure);
        EXPECT_EQ(ReadWholeFile(file), stop == FlushFolder ? "new" : "old");
        EXPECT_FALSE(fs::exists(draft));

        // A process that ends there cleans nothing up, and the next write must not mind.
        const auto endThere = [stop](WriteStep step) {
            if (step == stop) _exit(0);
        };
        WriteFileAtomically(file, "old");
        EXPECT_EXIT(WriteFileAtomically(file, "new", endThere), testing::ExitedWithCode(0), "");
        EXPECT_EQ(ReadWholeFile(file), stop == FlushFolder ? "new" : "old");
        WriteFileAtomically(file, "next");
        EXPECT_EQ(ReadWholeFile(file), "next");
    }
}

TEST_F(Files, ADamagedDraftIsReportedAndALeftOverOneIsReplaced) {
    WriteFileAtomically(draft, "left over");
    WriteFileAtomically(file, "old");
    const auto damage = [this](WriteStep step) {
        if (step == WriteStep::Check) fs::resize_file(draft, 1);
    };
    EXPECT_THROW(WriteFileAtomically(file, "new", damage), FileFailure);
    EXPECT_EQ(ReadWholeFile(file), "old");
}

}  // namespace
}  // namespace engine
