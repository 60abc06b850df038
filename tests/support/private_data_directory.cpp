// ctest runs the tests as parallel processes that share one ISLEWRIGHT_DATA_DIR, and the preference
// store locks its folder against a second process: each test process gets a data folder of its own,
// removed at the end, so that no two ever meet on the lock (or on each other's files).

#include <optional>

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace {

class PrivateDataDirectory : public ::testing::Environment {
public:
    void SetUp() override {
        folder.emplace();
        variable.emplace("ISLEWRIGHT_DATA_DIR", folder->Path().string());
    }
    // The variable goes back first, so that nothing written at exit recreates the removed folder.
    void TearDown() override {
        variable.reset();
        folder.reset();
    }

private:
    std::optional<test_support::TempFolder> folder;
    std::optional<test_support::ScopedEnv> variable;
};

// gtest owns the environment; registering it from a global initializer is its documented way.
[[maybe_unused]] ::testing::Environment* const registered =
    ::testing::AddGlobalTestEnvironment(new PrivateDataDirectory);

} // namespace
