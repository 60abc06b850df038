/*
 * Checks which content folder is chosen: a non-empty environment variable wins, otherwise the
 * built-in path is used. The fixture saves and restores the variable, since the environment is
 * shared by the whole process.
 */
#include "content/content_folder.h"

#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace {

// Sets the override for one test and puts back whatever the environment held before.
class ContentFolderTest : public testing::Test {
protected:
    void SetUp() override {
        if (const char* before = std::getenv(variable)) {
            // Copied, because a later setenv or unsetenv may invalidate the pointer from getenv.
            saved = before;
        }
    }

    void TearDown() override {
        if (saved) {
            setenv(variable, saved->c_str(), 1);
        } else {
            unsetenv(variable);
        }
    }

    static constexpr const char* variable = "ISLEWRIGHT_CONTENT_DIR";
    // Empty means the variable was unset, which differs from being set to "".
    std::optional<std::string> saved;
};

TEST_F(ContentFolderTest, BuiltInFolderWithoutOverride) {
    unsetenv(variable);
    // This ISLEWRIGHT_CONTENT_DIR is a macro, not the environment variable.
    EXPECT_EQ(content::DefaultContentFolder(), std::filesystem::path(ISLEWRIGHT_CONTENT_DIR));
}

TEST_F(ContentFolderTest, EmptyOverrideIsIgnored) {
    setenv(variable, "", 1);
    EXPECT_EQ(content::DefaultContentFolder(), std::filesystem::path(ISLEWRIGHT_CONTENT_DIR));
}

TEST_F(ContentFolderTest, EnvironmentOverrides) {
    setenv(variable, "/tmp/other content", 1);
    EXPECT_EQ(content::DefaultContentFolder(), std::filesystem::path("/tmp/other content"));
}

} // namespace
