/*
 * Checks that replacing a file leaves either the old or the new content, whole, wherever the write
 * stops. WriteFileAtomically creates a temporary file beside the target, fills it and renames it
 * over the target, and calls a hook after each of these stages. A hook that returns false ends the
 * write there, as a crash would, so the tests can look at the folder as it stands. Others cover
 * real failures, the removal of old temporaries and syncing a folder.
 */
#include "engine/platform/atomic_file.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace {

using engine::WriteFileAtomically;
using engine::WriteStage;
using test_support::ReadFile;
using test_support::TempFolder;
using test_support::WriteFile;

// Entries of the folder that are temporary files of `target`.
std::vector<std::string> Temporaries(const TempFolder& folder, const std::filesystem::path& target) {
    std::vector<std::string> found;
    for (const std::string& name : folder.Entries()) {
        // Matches by the prefix the engine gives for this target, so the tests need not know how
        // the rest of a temporary's name is made.
        if (name.starts_with(engine::AtomicTemporaryPrefix(target))) {
            found.push_back(name);
        }
    }
    return found;
}

// A hook that records the stages it saw and stops at `stopAt`.
struct StageRecorder {
    // Left empty it equals no stage, so the hook lets the write run to its end.
    std::optional<WriteStage> stopAt;
    std::vector<WriteStage> seen;

    engine::WriteStageHook Hook() {
        // The lambda holds a pointer to this recorder, which must outlive the write. The stage is
        // noted before the answer is given, so the stage that stops the write is in the list too.
        return [this](WriteStage stage) {
            seen.push_back(stage);
            return stage != stopAt;
        };
    }
};

TEST(AtomicFileTest, WritesANewFileAndLeavesNoTemporary) {
    const TempFolder folder;
    const auto target = folder / "data.json";
    StageRecorder recorder;
    const auto result = WriteFileAtomically(target, "first", recorder.Hook());
    ASSERT_TRUE(result) << result.error;
    EXPECT_TRUE(result.error.empty());
    EXPECT_EQ(ReadFile(target), "first");
    // Comparing the whole folder, not just looking for the target, also shows that no temporary is
    // left.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"data.json"});
    EXPECT_EQ(recorder.seen,
              (std::vector<WriteStage>{WriteStage::TemporaryCreated, WriteStage::TemporaryWritten, WriteStage::Renamed}));
}

TEST(AtomicFileTest, ReplacesAnExistingFile) {
    const TempFolder folder;
    const auto target = folder / "data.json";
    // The old text is longer than the new one, so writing over it in place without cutting it
    // would leave a visible tail.
    WriteFile(target, "a much longer old content than the new one");
    ASSERT_TRUE(WriteFileAtomically(target, "new"));
    EXPECT_EQ(ReadFile(target), "new");
    // Empty content is a valid write: the target stays and becomes an empty file.
    ASSERT_TRUE(WriteFileAtomically(target, ""));
    EXPECT_EQ(ReadFile(target), "");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"data.json"});
}

TEST(AtomicFileTest, StopBeforeRenameKeepsTheOldFile) {
    const TempFolder folder;
    const auto target = folder / "data.json";
    WriteFile(target, "old");
    // Stops with the temporary complete but not yet renamed, the last moment at which the target
    // still has its old content.
    StageRecorder recorder{WriteStage::TemporaryWritten, {}};
    const auto result = WriteFileAtomically(target, "new", recorder.Hook());
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("temporary written"), std::string::npos) << result.error;
    EXPECT_EQ(ReadFile(target), "old");
    // The crash left the complete temporary file behind, as a real one would.
    const auto temporaries = Temporaries(folder, target);
    ASSERT_EQ(temporaries.size(), 1u);
    EXPECT_EQ(ReadFile(folder / temporaries[0]), "new");
}

TEST(AtomicFileTest, StopRightAfterCreatingTheTemporaryKeepsTheOldFile) {
    const TempFolder folder;
    const auto target = folder / "data.json";
    WriteFile(target, "old");
    StageRecorder recorder{WriteStage::TemporaryCreated, {}};
    EXPECT_FALSE(WriteFileAtomically(target, "new", recorder.Hook()));
    EXPECT_EQ(ReadFile(target), "old");
    const auto temporaries = Temporaries(folder, target);
    ASSERT_EQ(temporaries.size(), 1u);
    // The stage is reported before any content is written, so the temporary exists and is empty.
    EXPECT_EQ(ReadFile(folder / temporaries[0]), "");
}

TEST(AtomicFileTest, StopAfterRenameHasTheNewFile) {
    const TempFolder folder;
    const auto target = folder / "data.json";
    WriteFile(target, "old");
    StageRecorder recorder{WriteStage::Renamed, {}};
    // The result is false although the new content is in place. A failed result therefore does not
    // prove that the old file is still there.
    EXPECT_FALSE(WriteFileAtomically(target, "new", recorder.Hook()));
    EXPECT_EQ(ReadFile(target), "new");
    EXPECT_TRUE(Temporaries(folder, target).empty());
}

TEST(AtomicFileTest, FailedRenameRemovesTheTemporary) {
    const TempFolder folder;
    const auto target = folder / "data.json";
    // A non-empty folder cannot be renamed over.
    std::filesystem::create_directories(target);
    // The file inside makes the folder non-empty, and its text shows later that the failed rename
    // left the folder alone.
    WriteFile(target / "inside", "keep");
    const auto result = WriteFileAtomically(target, "new");
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find(target.string()), std::string::npos) << result.error;
    EXPECT_EQ(ReadFile(target / "inside"), "keep");
    // A rename that fails cleans up after itself, unlike a stop by the hook, which leaves the
    // temporary lying as a crash would.
    EXPECT_TRUE(Temporaries(folder, target).empty());
}

TEST(AtomicFileTest, MissingFolderFails) {
    const TempFolder folder;
    // The parent folder does not exist. The write must fail and name that folder instead of
    // creating it.
    const auto target = folder / "missing/data.json";
    const auto result = WriteFileAtomically(target, "new");
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find((folder / "missing").string()), std::string::npos) << result.error;
    EXPECT_FALSE(std::filesystem::exists(target));
}

TEST(AtomicFileTest, RemovesOnlyStaleTemporariesOfItsOwnTarget) {
    const TempFolder folder;
    const auto target = folder / "data.json";
    // One hour back is well past the ten-minute limit used below. Files whose time is not set back
    // count as fresh and may belong to a write still under way.
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    WriteFile(folder / "data.json.tmp.stale1", "{\"half");
    std::filesystem::last_write_time(folder / "data.json.tmp.stale1", old);
    WriteFile(folder / "data.json.tmp.fresh1", "{\"busy");
    WriteFile(folder / "other.json.tmp.stale2", "{");
    std::filesystem::last_write_time(folder / "other.json.tmp.stale2", old);

    // Returns the number removed. Only stale1 is both old enough and a temporary of data.json:
    // fresh1 is too young and stale2 belongs to other.json.
    EXPECT_EQ(engine::RemoveStaleTemporaries(target, std::chrono::minutes(10)), 1);
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"data.json.tmp.fresh1", "other.json.tmp.stale2"}));
    // A missing folder holds nothing to remove, so the answer is 0 and not an error.
    EXPECT_EQ(engine::RemoveStaleTemporaries(folder / "missing/data.json", std::chrono::minutes(10)), 0);
}

TEST(AtomicFileTest, SyncDirectory) {
    const TempFolder folder;
    std::string error;
    EXPECT_TRUE(engine::SyncDirectory(folder.Path(), error)) << error;
    EXPECT_FALSE(engine::SyncDirectory(folder / "missing", error));
    EXPECT_NE(error.find("missing"), std::string::npos);
}

} // namespace
