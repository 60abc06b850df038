// A writer killed at any moment of a save leaves the previous record or the new one on disk, never a torn
// one, and the next start clears whatever it left behind. ISLEWRIGHT_KILL_TEST_COUNT sets how many kills
// (100 by default, a few seconds).

#include <csignal>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/preference_store.h"
#include "support/test_support.h"

namespace {

// Large enough to take many pages and several writes' worth of time; each one differs throughout.
std::string Record(int number) {
    constexpr std::size_t Size = 64 * 1024;
    const std::string mark = "record " + std::to_string(number) + ";";
    std::string text;
    text.reserve(Size + mark.size());
    while (text.size() < Size) {
        text += mark;
    }
    return text;
}

int KillCount() {
    const char* count = std::getenv("ISLEWRIGHT_KILL_TEST_COUNT");
    return count != nullptr ? std::atoi(count) : 100;
}

// The store's file holding one record, as the store writes it. Made by hand (the record needs no
// escaping) so that the writer spends nearly all its time inside WriteFileAtomically, where kills matter.
std::string StoreText(int number) { return "{\n  \"GameData\": \"" + Record(number) + "\"\n}\n"; }

// The writer's whole life, as a game's: opens the store (which locks the folder and reads the file), then
// writes records first, first + 1, ... and reports each number once it is on disk.
[[noreturn]] void Write(const std::filesystem::path& file, int first, int report) {
    const engine::PreferenceStore store(file);
    if (store.InUseElsewhere()) {
        ::_exit(3);
    }
    for (int number = first;; ++number) {
        if (!engine::WriteFileAtomically(file, StoreText(number)) ||
            ::write(report, &number, sizeof number) != sizeof number) {
            ::_exit(3);
        }
    }
}

// Busy work the optimiser cannot drop: a delay measured in steps, not in wall-clock time.
void Spin(long steps) {
    volatile long counter = 0;
    for (long step = 0; step < steps; ++step) {
        counter = counter + 1;
    }
}

// The number of the last save reported before the pipe closed, or `last` when none was.
int DrainReports(int pipe, int last) {
    int number = 0;
    while (::read(pipe, &number, sizeof number) == sizeof number) {
        last = number;
    }
    return last;
}

TEST(PreferenceStoreKill, AWriterKilledAtRandomMomentsNeverTearsTheFileOrLeavesATemporary) {
    const test_support::TempFolder folder;
    const std::filesystem::path file = folder / "prefs.json";
    std::mt19937 random(20261225);
    // How many saves to wait for, then how long to spin before the kill: from during the load to well
    // into a later save.
    std::uniform_int_distribution<int> savesFirst(0, 2);
    // (A third or so of the kills land inside a write, leaving its temporary file.)
    std::uniform_int_distribution<long> spins(0, 2'000'000);
    int onDisk = 0;
    for (int kill = 0; kill < KillCount(); ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        int reports[2];
        ASSERT_EQ(::pipe(reports), 0);
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            ::close(reports[0]);
            Write(file, onDisk + 1, reports[1]);
        }
        ::close(reports[1]);
        int reported = onDisk;
        for (int wait = savesFirst(random); wait > 0; --wait) {
            ASSERT_EQ(::read(reports[0], &reported, sizeof reported), static_cast<ssize_t>(sizeof reported));
        }
        Spin(spins(random));
        ::kill(writer, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;
        reported = DrainReports(reports[0], reported);
        ::close(reports[0]);

        // The next start finds the folder free, reads the last reported record or the one after it (the
        // kill came between its rename and its report), never a torn file, and removes what the writer left.
        const test_support::LogCapture log;
        const engine::PreferenceStore next(file);
        EXPECT_FALSE(next.InUseElsewhere());
        ASSERT_TRUE(next.MovedAsideFile().empty()) << "torn file";
        if (reported > 0 || next.HasKey("GameData")) {
            const std::string record = next.GetString("GameData");
            onDisk = record == Record(reported + 1) ? reported + 1 : reported;
            ASSERT_EQ(record, Record(onDisk)) << "neither the previous record nor the new one";
        }
        EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0);
        for (const std::string& name : folder.Entries()) {
            EXPECT_EQ(name, "prefs.json");
        }
    }
    EXPECT_GT(onDisk, KillCount() / 2) << "most writers got some saves done";
}

} // namespace
