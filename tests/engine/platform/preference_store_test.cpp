/*
 * Exercises a store of int and text values that are held in memory and written as one JSON object
 * by Save. A test typically puts a file or folder into some state, constructs a PreferenceStore on
 * it and looks at what was read, logged and left on disk; a second store on the same path then
 * shows what was really saved. Three promises recur: content that cannot be used is kept and not
 * overwritten, a failed save leaves the old file alone, and a folder locked by another process is
 * not touched. Where the names of kept copies matter, the clock is fixed first.
 */
#include "engine/platform/preference_store.h"

#include <climits>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/platform/date_time.h"
#include "support/test_support.h"

namespace {

using engine::DateTime;
using engine::LogLevel;
using engine::PreferenceStore;
using engine::WriteStage;
using test_support::LogCapture;
using test_support::ReadFile;
using test_support::TempFolder;
using test_support::WriteFile;

class PreferenceStoreTest : public ::testing::Test {
protected:
    // The clock and the shared store belong to the whole process, so both are reset even after
    // tests that changed neither. This runs before the fixture's members are destroyed, while the
    // folder still exists.
    void TearDown() override {
        DateTime::SetClockForTesting({});
        PreferenceStore::SetSharedForTesting(nullptr);
    }

    // Fixes the clock so that the moved-aside name is known.
    static std::string FixClock() {
        const std::int64_t now = DateTime::FromUtc(2026, 12, 22, 21, 4, 55);
        // The time is captured by value, since the clock is still asked after this function has
        // returned.
        DateTime::SetClockForTesting([now] { return now; });
        // Spells the same instant as the time above, so the two have to change together.
        return "prefs.json.corrupt-20261222T210455Z";
    }

    TempFolder folder;
    std::filesystem::path file = folder / "prefs.json";
};

TEST_F(PreferenceStoreTest, MissingFileStartsEmptyWithoutComplaint) {
    const LogCapture log;
    const PreferenceStore store(file);
    EXPECT_EQ(store.File(), file);
    EXPECT_FALSE(store.HasKey("sound"));
    EXPECT_EQ(store.GetInt("sound", 1), 1);
    EXPECT_EQ(store.GetString("GameData", "none"), "none");
    EXPECT_TRUE(store.MovedAsideFile().empty());
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
    // Reading creates nothing.
    EXPECT_TRUE(folder.Entries().empty());
}

TEST_F(PreferenceStoreTest, RoundTripThroughANewStore) {
    const std::string record = R"({"Bag":{"Items":[{"ItemName":"Wood","Count":3}]},"WorldData":{}})";
    {
        PreferenceStore store(file);
        store.SetString("GameData", record);
        store.SetString("empty", "");
        store.SetString("text", "quote \" backslash \\ newline \n tab \t unicode \xC3\xA9\xE2\x82\xAC");
        store.SetInt("sound", 1);
        store.SetInt("vibration", 0);
        // Both ends of the int range must survive the file; a number just below the minimum counts
        // as foreign in a later test.
        store.SetInt("min", INT_MIN);
        store.SetInt("max", INT_MAX);
        store.SetInt("overwritten", 5);
        // Setting a key again replaces the type along with the value, so the 5 must not come back.
        store.SetString("overwritten", "now a text");
        ASSERT_TRUE(store.Save());
    }
    const LogCapture log;
    const PreferenceStore reopened(file);
    EXPECT_EQ(reopened.GetString("GameData"), record);
    EXPECT_TRUE(reopened.HasKey("empty"));
    // An empty text is a stored value, not a missing one, so the fallback must not be used.
    EXPECT_EQ(reopened.GetString("empty", "fallback"), "");
    EXPECT_EQ(reopened.GetString("text"), "quote \" backslash \\ newline \n tab \t unicode \xC3\xA9\xE2\x82\xAC");
    EXPECT_EQ(reopened.GetInt("sound"), 1);
    EXPECT_EQ(reopened.GetInt("vibration", 1), 0);
    EXPECT_EQ(reopened.GetInt("min"), INT_MIN);
    EXPECT_EQ(reopened.GetInt("max"), INT_MAX);
    EXPECT_EQ(reopened.GetString("overwritten"), "now a text");
    // Checks the total and not just warnings and errors: opening a sound file logs nothing at all.
    EXPECT_EQ(log.Total(), 0);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"prefs.json"});
}

TEST_F(PreferenceStoreTest, FileIsOneJsonObjectFromKeyToValue) {
    PreferenceStore store(file);
    store.SetInt("sound", 1);
    store.SetString("GameData", "{}");
    ASSERT_TRUE(store.Save());
    std::string text = ReadFile(file);
    // Removing the white space leaves the layout free but not the order: GameData is expected
    // first although sound was set first. No key or value here contains a space that could be
    // lost.
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
    EXPECT_EQ(text, R"({"GameData":"{}","sound":1})");
}

TEST_F(PreferenceStoreTest, WrongTypeReadsGiveTheFallback) {
    PreferenceStore store(file);
    // A text that looks like a number is still a text: GetInt gives the fallback and does not
    // parse it.
    store.SetString("name", "12");
    store.SetInt("count", 7);
    EXPECT_EQ(store.GetInt("name", -1), -1);
    EXPECT_EQ(store.GetString("count", "fallback"), "fallback");
    EXPECT_EQ(store.GetString("count"), "");
    EXPECT_TRUE(store.HasKey("name"));
    EXPECT_TRUE(store.HasKey("count"));
    // The same after a trip through the file.
    ASSERT_TRUE(store.Save());
    const PreferenceStore reopened(file);
    EXPECT_EQ(reopened.GetInt("name", -1), -1);
    EXPECT_EQ(reopened.GetString("count", "fallback"), "fallback");
    EXPECT_EQ(reopened.GetString("name"), "12");
    EXPECT_EQ(reopened.GetInt("count"), 7);
}

TEST_F(PreferenceStoreTest, DeleteKeyAndDeleteAllReachTheFile) {
    PreferenceStore store(file);
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.SetString("c", "3");
    store.DeleteKey("a");
    // Deleting a key that does not exist must leave the others alone; b and c are checked below.
    store.DeleteKey("never there");
    EXPECT_FALSE(store.HasKey("a"));
    ASSERT_TRUE(store.Save());
    {
        const PreferenceStore reopened(file);
        EXPECT_FALSE(reopened.HasKey("a"));
        EXPECT_EQ(reopened.GetInt("b"), 2);
        EXPECT_EQ(reopened.GetString("c"), "3");
    }
    store.DeleteAll();
    // The deletion shows in this store at once, before any save; the store opened afterwards shows
    // that it reached the file too.
    EXPECT_FALSE(store.HasKey("b"));
    ASSERT_TRUE(store.Save());
    const PreferenceStore reopened(file);
    EXPECT_FALSE(reopened.HasKey("b"));
    EXPECT_FALSE(reopened.HasKey("c"));
}

TEST_F(PreferenceStoreTest, SaveAlwaysWritesAndCreatesTheFolder) {
    // Neither folder below the temporary one exists yet, so the save has to create both levels.
    const auto nested = folder / "deeper/still/prefs.json";
    PreferenceStore store(nested);
    store.SetInt("sound", 0);
    ASSERT_TRUE(store.Save());
    ASSERT_TRUE(std::filesystem::exists(nested));
    // Nothing changed, but the caller asked for a flush: the file comes back.
    std::filesystem::remove(nested);
    ASSERT_TRUE(store.Save());
    // The fallback differs from the stored 0, so a store that found no file could not pass by
    // accident.
    EXPECT_EQ(PreferenceStore(nested).GetInt("sound", 1), 0);
}

TEST_F(PreferenceStoreTest, CorruptFileIsMovedAsideIntact) {
    // A torn record with a NUL and a byte that is not UTF-8: kept exactly.
    constexpr char raw[] = "{\"GameData\": \"{\\\"Bag\\\":trunc\0\xff";
    // The length is passed because the text contains a NUL; the 1 taken off is the literal's own
    // terminator.
    const std::string corrupt(raw, sizeof raw - 1);
    WriteFile(file, corrupt);
    // Must come before the store is constructed, since the constructor is what moves the file and
    // stamps its name.
    const std::string movedName = FixClock();

    const LogCapture log;
    PreferenceStore store(file);
    const auto moved = folder / movedName;
    EXPECT_FALSE(store.HasKey("GameData"));
    EXPECT_EQ(store.MovedAsideFile(), moved);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(ReadFile(moved), corrupt);
    EXPECT_TRUE(log.Has(LogLevel::Warning, {file.string(), moved.string()}));

    // Saving afterwards writes a fresh file and leaves the player's old bytes where they were moved.
    store.SetInt("sound", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(file).GetInt("sound"), 1);
    EXPECT_EQ(ReadFile(moved), corrupt);
}

TEST_F(PreferenceStoreTest, MovedAsideNameTakenGetsASuffix) {
    const std::string movedName = FixClock();
    // The stamped name and its -1 variant are both taken, so the next free one is -2. The older
    // files are read again below because moving onto an existing name would replace it without an
    // error.
    WriteFile(folder / movedName, "earlier corrupt file");
    WriteFile(folder / (movedName + "-1"), "and another");
    WriteFile(file, "not json");

    const LogCapture log;
    const PreferenceStore store(file);
    const auto moved = folder / (movedName + "-2");
    EXPECT_EQ(store.MovedAsideFile(), moved);
    EXPECT_EQ(ReadFile(moved), "not json");
    EXPECT_EQ(ReadFile(folder / movedName), "earlier corrupt file");
    EXPECT_EQ(ReadFile(folder / (movedName + "-1")), "and another");
    EXPECT_TRUE(log.Has(LogLevel::Warning, {file.string(), moved.string()}));
}

TEST_F(PreferenceStoreTest, JsonThatIsNotAnObjectIsMovedAside) {
    const std::string movedName = FixClock();
    // Being valid JSON is not enough: a list, a number, a text or null at the top level has no
    // keys to read.
    for (const std::string contents : {"[1, 2]", "42", "\"GameData\"", "null", ""}) {
        SCOPED_TRACE(contents);
        WriteFile(file, contents);
        const LogCapture log;
        const PreferenceStore store(file);
        EXPECT_FALSE(store.MovedAsideFile().empty());
        EXPECT_EQ(ReadFile(store.MovedAsideFile()), contents);
        EXPECT_FALSE(std::filesystem::exists(file));
        EXPECT_TRUE(log.Has(LogLevel::Warning, {file.string(), store.MovedAsideFile().string()}));
        // Lets the next round start from an empty folder; under the fixed clock its moved-aside
        // file would otherwise meet a name already in use.
        std::filesystem::remove(store.MovedAsideFile());
    }
}

TEST_F(PreferenceStoreTest, UnreadableFileIsMovedAside) {
    // Something that cannot be read as a file, whatever the user's rights: a folder in its place.
    std::filesystem::create_directories(file);
    WriteFile(file / "inside", "keep");
    const std::string movedName = FixClock();
    const LogCapture log;
    const PreferenceStore store(file);
    EXPECT_EQ(store.MovedAsideFile(), folder / movedName);
    // Reading below the new name shows that the folder was moved whole, with what it contained.
    EXPECT_EQ(ReadFile(folder / movedName / "inside"), "keep");
    EXPECT_TRUE(log.Has(LogLevel::Warning, {file.string(), (folder / movedName).string()}));
}

TEST_F(PreferenceStoreTest, UnreadableFileThatCannotBeMovedIsNeverOverwritten) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root ignores folder permissions";
    }
    WriteFile(file, "{ broken");
    // Without write permission on the folder nothing in it can be renamed or created, while the
    // file can still be opened and read. The load therefore finds the broken text but cannot move
    // it away.
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    {
        const LogCapture log;
        PreferenceStore store(file);
        EXPECT_TRUE(store.MovedAsideFile().empty());
        EXPECT_TRUE(log.Has(LogLevel::Error, {file.string()}));
        store.SetInt("sound", 1);
        // As long as the unreadable bytes sit at the store's path, a save has to fail and not
        // replace them.
        EXPECT_FALSE(store.Save());
        EXPECT_EQ(ReadFile(file), "{ broken");

        // Once the folder is writable again, the save moves the old file aside first.
        std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_all);
        EXPECT_TRUE(store.Save());
        EXPECT_FALSE(store.MovedAsideFile().empty());
        EXPECT_TRUE(log.Has(LogLevel::Warning, {file.string(), store.MovedAsideFile().string(), "not JSON"}));
        EXPECT_EQ(ReadFile(store.MovedAsideFile()), "{ broken");
    }
    // The value set while saving was impossible stayed in memory and went out with the first save
    // that worked.
    EXPECT_EQ(PreferenceStore(file).GetInt("sound"), 1);
}

TEST_F(PreferenceStoreTest, ForeignValueTypesAreDroppedButKeptAsideAsTheirJsonText) {
    // Ints and texts are the only types the store holds. Here "huge" is 2^32 and "tiny" is one
    // below INT_MIN, so both are whole numbers outside int, while "big" is INT_MAX itself and
    // stays.
    WriteFile(file, R"({"array": [1], "fraction": 1.5, "flag": true, "nothing": null, "object": {"x": 1},
                        "huge": 4294967296, "tiny": -2147483649, "text": "kept", "number": -7, "big": 2147483647})");
    FixClock();
    const std::string stamp = ".corrupt-20261222T210455Z";
    // The copy is the value written out again in compact form, not the original bytes: {"x": 1} is
    // kept as {"x":1}.
    const std::vector<std::pair<std::string, std::string>> dropped{
        {"array", "[1]"},     {"fraction", "1.5"},      {"flag", "true"},         {"nothing", "null"},
        {"object", R"({"x":1})"}, {"huge", "4294967296"}, {"tiny", "-2147483649"},
    };
    {
        const LogCapture log;
        PreferenceStore store(file);
        // The file as a whole is usable, so it stays in place; only single values are set aside,
        // under new keys in the same store.
        EXPECT_TRUE(store.MovedAsideFile().empty());
        EXPECT_EQ(store.GetString("text"), "kept");
        EXPECT_EQ(store.GetInt("number"), -7);
        EXPECT_EQ(store.GetInt("big"), INT_MAX);
        for (const auto& [key, json] : dropped) {
            SCOPED_TRACE(key);
            EXPECT_FALSE(store.HasKey(key));
            // For the key "flag" this reads "flag.corrupt-20261222T210455Z" and expects the text
            // true.
            EXPECT_EQ(store.GetString(key + stamp), json);
            EXPECT_TRUE(log.Has(LogLevel::Warning, {file.string(), "\"" + key + "\"", "\"" + key + stamp + "\""}));
        }
        // One warning for each dropped value and none for the three that were kept.
        EXPECT_EQ(log.Count(LogLevel::Warning), 7);
        ASSERT_TRUE(store.Save());
    }
    // The next save wrote the copies, so what the file held survives it.
    const PreferenceStore reopened(file);
    for (const auto& [key, json] : dropped) {
        EXPECT_EQ(reopened.GetString(key + stamp), json) << key;
    }
}

TEST_F(PreferenceStoreTest, KeepAsideHoldsTheNewestCopiesUnderUniqueStampedKeys) {
    FixClock();
    PreferenceStore store(file);
    store.SetString("GameData.corrupt", "a copy from before stamps");
    const std::string base = "GameData.corrupt-20261222T210455Z";
    // Twelve in one second: the suffixes run past 9, and must be ordered as numbers, not as text.
    for (int copy = 0; copy < 12; ++copy) {
        // KeepAside returns the key it used: the first copy gets the bare stamp, the following
        // ones -1, -2 and so on up to -11.
        EXPECT_EQ(store.KeepAside("GameData", "copy " + std::to_string(copy)),
                  copy == 0 ? base : base + "-" + std::to_string(copy));
    }
    for (int copy = 0; copy < 12; ++copy) {
        const std::string key = copy == 0 ? base : base + "-" + std::to_string(copy);
        // With three copies kept, 12 - 3 = 9, so copies 9, 10 and 11 remain. Sorted as text, -10
        // and -11 would come before -9 and the wrong ones would go.
        EXPECT_EQ(store.HasKey(key), copy >= 12 - PreferenceStore::KeptCopies) << key;
    }
    EXPECT_EQ(store.GetString(base + "-11"), "copy 11");

    // A second later the oldest of the three goes.
    const std::int64_t later = DateTime::FromUtc(2026, 12, 22, 21, 4, 56);
    DateTime::SetClockForTesting([later] { return later; });
    // In the new second the bare stamp is free again, so the count of suffixes starts over.
    EXPECT_EQ(store.KeepAside("GameData", "newest"), "GameData.corrupt-20261222T210456Z");
    EXPECT_FALSE(store.HasKey(base + "-9"));
    EXPECT_TRUE(store.HasKey(base + "-10"));
    EXPECT_TRUE(store.HasKey(base + "-11"));
    // Other keys' copies and the old single slot are not counted.
    EXPECT_EQ(store.GetString("GameData.corrupt"), "a copy from before stamps");
    // The limit applies to each key on its own: a copy of sound must not push out one of
    // GameData's.
    EXPECT_EQ(store.KeepAside("sound", "x"), "sound.corrupt-20261222T210456Z");
    EXPECT_TRUE(store.HasKey(base + "-10"));
}

TEST_F(PreferenceStoreTest, SaveInterruptedBeforeTheRenameLeavesTheOldContent) {
    {
        PreferenceStore store(file);
        store.SetString("GameData", "old record");
        store.SetInt("sound", 1);
        ASSERT_TRUE(store.Save());
    }
    const std::string before = ReadFile(file);

    PreferenceStore store(file);
    store.SetString("GameData", "new record");
    store.SetInt("sound", 0);
    // Returning false at this stage stops the save after the temporary file is written and before
    // it is renamed, as a crash at that point would; the other stages pass.
    store.SetWriteHookForTesting([](WriteStage stage) { return stage != WriteStage::TemporaryWritten; });
    {
        const LogCapture log;
        EXPECT_FALSE(store.Save());
        EXPECT_TRUE(log.Has(LogLevel::Error, {file.string()}));
    }
    EXPECT_EQ(ReadFile(file), before);
    // The interrupted save's temporary file is still there, holding the new values.
    const auto entries = folder.Entries();
    // Relies on the entries coming in name order, where "prefs.json" precedes any longer name that
    // begins with it.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_TRUE(entries[1].starts_with("prefs.json.tmp.")) << entries[1];

    // The next start reads the old values and is not misled by the leftover.
    const LogCapture log;
    // Opened while the first store is still alive, which stores of one process may do. The first
    // keeps its new values in memory, so its later save can still write them.
    const PreferenceStore restarted(file);
    EXPECT_EQ(restarted.GetString("GameData"), "old record");
    EXPECT_EQ(restarted.GetInt("sound"), 1);
    EXPECT_TRUE(restarted.MovedAsideFile().empty());
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);

    // Without the hook the same store saves normally.
    store.SetWriteHookForTesting({});
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(file).GetString("GameData"), "new record");
}

TEST_F(PreferenceStoreTest, EveryLeftoverTemporaryIsRemovedOnceTheFolderIsLocked) {
    WriteFile(file, R"({"sound": 0})");
    const auto old = folder / "prefs.json.tmp.Ab12Cd";
    WriteFile(old, "{\"sound\": 1, \"GameData\": \"trunc");
    // One leftover is two hours old and the other brand new, so removal that went by age would
    // miss the second.
    std::filesystem::last_write_time(old, std::filesystem::file_time_type::clock::now() - std::chrono::hours(2));
    // Just written by a writer that died a moment ago: no one else can be writing, since this store
    // holds the folder.
    const auto young = folder / "prefs.json.tmp.Ef34Gh";
    WriteFile(young, std::string(1 << 20, 'x'));
    // The temporary file of a different store's file; only names that begin with this store's own
    // file name may be cleared.
    WriteFile(folder / "other.json.tmp.Ij56Kl", "not ours");

    const PreferenceStore store(file);
    // The 0 comes from the real file; a leftover taken for the newer save would have given 1.
    EXPECT_EQ(store.GetInt("sound", 1), 0);
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"other.json.tmp.Ij56Kl", "prefs.json"}));
}

// Stands in for another process holding the folder: a lock of its own, on its own open of the folder.
class ForeignFolderLock {
public:
    // flock ties a lock to one open of the folder, so this one conflicts with a store's lock even
    // inside the same process. LOCK_NB makes a folder already held fail at once, where the plain
    // call would wait for ever on a store in this very test.
    explicit ForeignFolderLock(const std::filesystem::path& folder)
        : fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        locked = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    }
    // Closing the descriptor gives up the lock as well, so no separate unlock is needed.
    ~ForeignFolderLock() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    // A copy would close the same descriptor a second time, and by then the number could belong to
    // another file.
    ForeignFolderLock(const ForeignFolderLock&) = delete;
    ForeignFolderLock& operator=(const ForeignFolderLock&) = delete;

    [[nodiscard]] bool Locked() const { return locked; }

private:
    // Negative when the folder could not be opened; then nothing is locked and there is nothing to
    // close.
    int fd;
    bool locked = false;
};

TEST_F(PreferenceStoreTest, AFolderAnotherProcessHoldsIsNeitherReadNorWritten) {
    // The list under "array" would be dropped and copied by a store that read this file, so the
    // unchanged bytes at the end also rule that out.
    WriteFile(file, R"({"sound": 0, "array": [1]})");
    const auto temporary = folder / "prefs.json.tmp.Ab12Cd";
    WriteFile(temporary, "another game's save under way");
    const ForeignFolderLock other(folder.Path());
    // Without the lock actually held, the checks below would say nothing about a busy folder.
    ASSERT_TRUE(other.Locked());

    const LogCapture log;
    PreferenceStore store(file);
    EXPECT_TRUE(store.InUseElsewhere());
    EXPECT_TRUE(log.Has(LogLevel::Error, {"another game is using " + folder.Path().string()}));
    EXPECT_FALSE(store.HasKey("sound"));
    // Values can still be set in memory; it is the save that is refused.
    store.SetInt("sound", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(store.LastError(), "another game is using " + folder.Path().string());
    EXPECT_EQ(ReadFile(file), R"({"sound": 0, "array": [1]})");
    EXPECT_EQ(ReadFile(temporary), "another game's save under way");
}

TEST_F(PreferenceStoreTest, StoresOfOneProcessShareTheFolderAndANewFolderIsLockedAtTheFirstSave) {
    {
        PreferenceStore first(file);
        // Held by pointer so that it can be closed before the first store, at a moment the test
        // chooses.
        auto second = std::make_unique<PreferenceStore>(folder / "other.json");
        EXPECT_FALSE(first.InUseElsewhere());
        EXPECT_FALSE(second->InUseElsewhere());
        first.SetInt("sound", 1);
        EXPECT_TRUE(first.Save());
        EXPECT_TRUE(second->Save());
        second.reset();
        // The second store is closed but the first still lives, so the lock goes with the folder
        // and not with a single store. The probing lock is a temporary and ends with its
        // statement.
        EXPECT_FALSE(ForeignFolderLock(folder.Path()).Locked()) << "held while any store on the folder lives";
    }
    EXPECT_TRUE(ForeignFolderLock(folder.Path()).Locked()) << "let go with the last store";

    const auto later = folder / "made-later";
    // The folder does not exist yet, so there is nothing to lock until the save creates it.
    PreferenceStore fresh(later / "prefs.json");
    ASSERT_TRUE(fresh.Save());
    // Locked() is also false when the folder cannot be opened, but the save that just worked rules
    // that out.
    EXPECT_FALSE(ForeignFolderLock(later).Locked());
}

TEST_F(PreferenceStoreTest, SaveToAnUnwritablePlaceReturnsFalseAndLogs) {
    // A file where the folder should be: no user, root included, can write below it.
    WriteFile(folder / "blocker", "not a folder");
    const auto blocked = folder / "blocker/prefs.json";
    PreferenceStore store(blocked);
    store.SetInt("sound", 1);
    const LogCapture log;
    std::vector<std::string> reported;
    store.OnSaveFailed().AddListener([&reported](const std::string& reason) { reported.push_back(reason); });
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Has(LogLevel::Error, {blocked.string()}));
    EXPECT_EQ(ReadFile(folder / "blocker"), "not a folder");
    // The reason names the place, for the player's notice.
    EXPECT_NE(store.LastError().find((folder / "blocker").string()), std::string::npos) << store.LastError();
    // One failed save calls the listener once, with the same text LastError gives.
    EXPECT_EQ(reported, std::vector<std::string>{store.LastError()});

    // A save that works clears it.
    std::filesystem::remove(folder / "blocker");
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(store.LastError(), "");
    // Still the one report from before: a save that works does not call the listener.
    EXPECT_EQ(reported.size(), 1u);
}

TEST_F(PreferenceStoreTest, FailedSaveKeepsTheOldFileAndLeavesNoTemporary) {
    PreferenceStore store(file);
    store.SetInt("sound", 1);
    // After the load, something that cannot be replaced takes the file's place.
    std::filesystem::create_directories(file);
    WriteFile(file / "inside", "keep");
    const LogCapture log;
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Has(LogLevel::Error, {file.string()}));
    EXPECT_EQ(ReadFile(file / "inside"), "keep");
    // A save that fails by itself clears its temporary file, unlike the one the write hook cut off
    // earlier.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"prefs.json"});
}

TEST_F(PreferenceStoreTest, SaveIntoAReadOnlyFolderKeepsTheOldFile) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root ignores folder permissions";
    }
    {
        PreferenceStore store(file);
        store.SetInt("sound", 1);
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore store(file);
    store.SetInt("sound", 0);
    // Taken away only after the store has loaded, so it is the save that fails and not the load.
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const LogCapture log;
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Has(LogLevel::Error, {folder.Path().string()}));
    // Gives write permission back, without which nothing in the folder could be removed
    // afterwards.
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(PreferenceStore(file).GetInt("sound"), 1);
}

TEST_F(PreferenceStoreTest, InvalidUtf8IsSavedAsReplacementCharacters) {
    PreferenceStore store(file);
    // The byte 0xFF never occurs in UTF-8. It comes back as U+FFFD, which takes three bytes, so
    // the three-byte name returns with five.
    store.SetString("name", "ab\xff");
    store.SetInt("sound", 1);
    const LogCapture log;
    // One bad byte must not keep the other values from being saved: it costs a warning, and sound
    // is written as usual.
    ASSERT_TRUE(store.Save());
    EXPECT_TRUE(log.Has(LogLevel::Warning, {file.string(), "UTF-8"}));
    const PreferenceStore reopened(file);
    EXPECT_EQ(reopened.GetString("name"), "ab\xEF\xBF\xBD");
    EXPECT_EQ(reopened.GetInt("sound"), 1);
}

TEST_F(PreferenceStoreTest, SharedStoreOpensPrefsJsonInTheDataDirectory) {
    const auto dataDir = folder / "data";
    const test_support::ScopedEnv env("ISLEWRIGHT_DATA_DIR", dataDir.string());
    // Drops any shared store made earlier, so the next call to Shared() has to open one with the
    // variable set just above.
    PreferenceStore::SetSharedForTesting(nullptr);

    PreferenceStore& shared = PreferenceStore::Shared();
    EXPECT_EQ(shared.File(), dataDir / "prefs.json");
    EXPECT_EQ(&PreferenceStore::Shared(), &shared);
    shared.SetInt("vibration", 0);
    ASSERT_TRUE(shared.Save());
    EXPECT_EQ(PreferenceStore(dataDir / "prefs.json").GetInt("vibration", 1), 0);

    // The reference taken above must not be used from here on, since the store behind it has been
    // replaced.
    PreferenceStore::SetSharedForTesting(std::make_unique<PreferenceStore>(folder / "other.json"));
    EXPECT_EQ(PreferenceStore::Shared().File(), folder / "other.json");
    EXPECT_FALSE(PreferenceStore::Shared().HasKey("vibration"));

    // Back to the lazy default, which reads the saved file again.
    PreferenceStore::SetSharedForTesting(nullptr);
    EXPECT_EQ(PreferenceStore::Shared().File(), dataDir / "prefs.json");
    // The 0 was saved by the first shared store, so finding it again shows that the file was read
    // and nothing was carried over in memory.
    EXPECT_EQ(PreferenceStore::Shared().GetInt("vibration", 1), 0);
}

} // namespace
