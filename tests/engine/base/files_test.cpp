/*
 * Checks that files are read within limits and replaced as a whole, whatever stops the writer. A
 * write goes through named steps and tells a callback of each, and the tests use that callback to
 * throw, end the process, damage the draft or write a second time in between. Everything happens
 * in a temporary folder that the fixture removes at the end.
 */
#include "engine/base/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

class Files : public testing::Test {
protected:
    ~Files() override { fs::remove_all(folder); }

    // The process id keeps test processes that run side by side out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / fmt::format("tautline_files_{}", getpid());
    const fs::path file = folder / "saves" / "progress";
    const fs::path draft = folder / "saves" / "progress.tmp";

    /// The names in the file's folder, other than its own.
    std::vector<std::string> Others() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(file.parent_path())) {
            if (entry.path() != file) names.push_back(entry.path().filename().string());
        }
        return names;
    }
};

TEST_F(Files, ReadingIsBounded) {
    // The length is given because the text would otherwise end at the zero byte.
    const std::string bytes("a\0b", 3);
    WriteFileAtomically(file, bytes);
    // The limit is inclusive: three bytes pass with a limit of 3.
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
        // The callback comes before its step is done, so a stop at Rename still leaves the old
        // bytes. Only at FlushFolder is the new file in place.
        EXPECT_EQ(ReadWholeFile(file), stop == FlushFolder ? "new" : "old");
        EXPECT_TRUE(Others().empty());

        // A process that ends there cleans nothing up, and the next write must not mind.
        const auto endThere = [stop](WriteStep step) {
            // _exit runs no destructors, so neither the writer nor the fixture cleans up in the
            // child process.
            if (step == stop) _exit(0);
        };
        WriteFileAtomically(file, "old");
        EXPECT_EXIT(WriteFileAtomically(file, "new", endThere), testing::ExitedWithCode(0), "");
        EXPECT_EQ(ReadWholeFile(file), stop == FlushFolder ? "new" : "old");
        WriteFileAtomically(file, "next");
        EXPECT_EQ(ReadWholeFile(file), "next");
        // Clears what the ended process left, or the next round would find a draft where it
        // expects none.
        RemoveDrafts(file);
    }
}

TEST_F(Files, ADamagedDraftIsReported) {
    WriteFileAtomically(file, "old");
    const auto damage = [this](WriteStep step) {
        // At this step the draft is the only other name in the folder. It is cut from three bytes
        // to one.
        if (step == WriteStep::Check) fs::resize_file(file.parent_path() / Others().at(0), 1);
    };
    EXPECT_THROW(WriteFileAtomically(file, "new", damage), FileFailure);
    EXPECT_EQ(ReadWholeFile(file), "old");
}

TEST_F(Files, DraftsArePrivateToTheirWriterAndLeftOnesAreWrittenPast) {
    // A folder with something in it stands under a draft's name, and neither the write nor the
    // clean-up may trip over it.
    fs::create_directories(draft / "full");
    WriteFileAtomically(folder / "saves" / "progress.Ab12Cd.tmp", "a stopped write's");
    // A second writer of the file, between the first's write and its rename, touches nothing of the first's.
    const auto interleave = [this](WriteStep step) {
        // The inner write has no callback, so it does not call itself again. It finishes first,
        // and the outer rename then puts "new" over "other".
        if (step == WriteStep::Rename) WriteFileAtomically(file, "other");
    };
    WriteFileAtomically(file, "new", interleave);
    EXPECT_EQ(ReadWholeFile(file), "new");

    RemoveDrafts(file);
    EXPECT_EQ(Others(), std::vector<std::string>{"progress.tmp"});
}

TEST_F(Files, WhatIsNoRegularFileIsRefusedWithoutWaiting) {
    fs::create_directories(folder);
    const fs::path pipe = folder / "pipe", nowhere = folder / "nowhere", device = folder / "device",
                   sparse = folder / "sparse";
    // Opening a pipe that nobody writes to would normally block, so a plain open for reading would
    // hang the test.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    fs::create_symlink(folder / "missing", nowhere);
    fs::create_symlink("/dev/zero", device);
    WriteFileAtomically(sparse, "");
    // The size is 2^40 bytes, but the file is sparse and takes up almost no disk space.
    fs::resize_file(sparse, uintmax_t{1} << 40);

    for (const fs::path& path : {pipe, nowhere, device, sparse, folder}) {
        EXPECT_THROW(ReadWholeFile(path), FileFailure) << path;
        // The sparse file is a regular one, refused for its size when read, so no refusal is
        // expected of an append.
        if (path != sparse) {
            EXPECT_THROW(AppendToFile(path, "line\n"), FileFailure) << path;
        }
        // The link to nowhere counts as something too, where fs::exists would follow it and find
        // nothing.
        EXPECT_TRUE(AnythingAt(path)) << path;
    }
    // The refused append must not have created the target of the link.
    EXPECT_FALSE(fs::exists(folder / "missing"));
}

TEST_F(Files, AnAppendMakesTheFileAndAddsToIt) {
    fs::create_directories(folder);
    AppendToFile(folder / "log", "one\n");
    AppendToFile(folder / "log", "two\n");
    EXPECT_EQ(ReadWholeFile(folder / "log"), "one\ntwo\n");
}

TEST_F(Files, WhatCannotBeReadIsSetAsideUnderAFreeName) {
    fs::create_directories(file.parent_path());
    for (const char* expected : {"progress.unreadable", "progress.unreadable.2", "progress.unreadable.3"}) {
        // A link to nowhere cannot be read, yet it can be renamed. Those set aside earlier stay,
        // so each round needs the next free number.
        fs::create_symlink("nowhere", file);
        EXPECT_EQ(SetFileAside(file).filename(), expected);
        EXPECT_FALSE(AnythingAt(file));
    }
}

}  // namespace
}  // namespace engine
