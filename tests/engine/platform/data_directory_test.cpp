/*
 * Checks how the data folder is chosen from environment variables and when it is created.
 * ISLEWRIGHT_DATA_DIR wins, then XDG_DATA_HOME, then HOME, and last a folder relative to the
 * current one. Each test sets or clears the variables it depends on through ScopedEnv objects,
 * which hold for the enclosing scope, so nested blocks can try several values in turn.
 */
#include "engine/platform/data_directory.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace {

using test_support::ScopedEnv;
using test_support::TempFolder;

TEST(DataDirectoryTest, ExplicitVariableComesFirst) {
    const ScopedEnv explicitDir("ISLEWRIGHT_DATA_DIR", "/tmp/islewright-explicit");
    const ScopedEnv xdg("XDG_DATA_HOME", "/tmp/xdg");
    const ScopedEnv home("HOME", "/tmp/home");
    // The explicit path is used as it stands, whereas the XDG and HOME choices have islewright
    // added below them.
    EXPECT_EQ(engine::DataDirectory(), std::filesystem::path("/tmp/islewright-explicit"));
}

TEST(DataDirectoryTest, XdgDataHomeWhenExplicitIsUnsetOrEmpty) {
    const ScopedEnv xdg("XDG_DATA_HOME", "/tmp/xdg");
    const ScopedEnv home("HOME", "/tmp/home");
    {
        const ScopedEnv explicitDir("ISLEWRIGHT_DATA_DIR", std::nullopt);
        EXPECT_EQ(engine::DataDirectory(), std::filesystem::path("/tmp/xdg/islewright"));
    }
    {
        // An empty value counts as unset. Taken literally it would give an empty path.
        const ScopedEnv explicitDir("ISLEWRIGHT_DATA_DIR", "");
        EXPECT_EQ(engine::DataDirectory(), std::filesystem::path("/tmp/xdg/islewright"));
    }
}

TEST(DataDirectoryTest, HomeWhenXdgIsUnsetEmptyOrRelative) {
    const ScopedEnv explicitDir("ISLEWRIGHT_DATA_DIR", std::nullopt);
    const ScopedEnv home("HOME", "/tmp/home");
    const std::filesystem::path expected("/tmp/home/.local/share/islewright");
    {
        const ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
        EXPECT_EQ(engine::DataDirectory(), expected);
    }
    {
        const ScopedEnv xdg("XDG_DATA_HOME", "");
        EXPECT_EQ(engine::DataDirectory(), expected);
    }
    {
        // The XDG base directory rules call a relative value invalid.
        const ScopedEnv xdg("XDG_DATA_HOME", "relative/data");
        EXPECT_EQ(engine::DataDirectory(), expected);
    }
}

TEST(DataDirectoryTest, CurrentFolderAsLastResort) {
    const ScopedEnv explicitDir("ISLEWRIGHT_DATA_DIR", std::nullopt);
    const ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
    const ScopedEnv home("HOME", std::nullopt);
    const test_support::LogCapture log;
    // With no variable to go by, the result is a relative path that depends on where the program
    // was started, so a warning naming it is logged.
    EXPECT_EQ(engine::DataDirectory(), std::filesystem::path("islewright-data"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, {"islewright-data"}));
}

TEST(DataDirectoryTest, ResolvingCreatesNothingButCreateDataDirectoryDoes) {
    const TempFolder folder;
    // None of the folders a, b and islewright exists yet, so creating the data folder has to make
    // the parents too.
    const std::filesystem::path nested = folder / "a/b/islewright";
    const ScopedEnv explicitDir("ISLEWRIGHT_DATA_DIR", nested.string());

    EXPECT_EQ(engine::DataDirectory(), nested);
    EXPECT_FALSE(std::filesystem::exists(nested));

    EXPECT_EQ(engine::CreateDataDirectory(), nested);
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    // Already there: no error.
    const test_support::LogCapture log;
    EXPECT_EQ(engine::CreateDataDirectory(), nested);
    EXPECT_FALSE(log.Has(engine::LogLevel::Error));
}

TEST(DataDirectoryTest, CreateDataDirectoryLogsWhenItCannot) {
    const TempFolder folder;
    // A plain file stands where a parent folder is needed, so the folder below it cannot be
    // created.
    test_support::WriteFile(folder / "blocker", "a file, not a folder");
    const std::filesystem::path blocked = folder / "blocker/islewright";
    const ScopedEnv explicitDir("ISLEWRIGHT_DATA_DIR", blocked.string());
    const test_support::LogCapture log;
    // The path is returned even when creating it failed. The logged error, which names the path,
    // is what tells the two outcomes apart.
    EXPECT_EQ(engine::CreateDataDirectory(), blocked);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, {blocked.string()}));
}

} // namespace
