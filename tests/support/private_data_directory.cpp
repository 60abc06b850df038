// ctest runs the tests as parallel processes that share one ISLEWRIGHT_DATA_DIR, and the preference
// store locks its folder against a second process: each test process gets a data folder of its own,
// removed at the end, so that no two ever meet on the lock (or on each other's files).

#include <cstdlib>
#include <optional>

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace {

class PrivateDataDirectory : public ::testing::Environment {
public:
    void SetUp() override {
        folder.emplace();
        ::setenv("ISLEWRIGHT_DATA_DIR", folder->Path().c_str(), 1);
    }
    void TearDown() override { folder.reset(); }

private:
    std::optional<test_support::TempFolder> folder;
};

// gtest owns the environment; registering it from a global initializer is its documented way.
[[maybe_unused]] ::testing::Environment* const registered =
    ::testing::AddGlobalTestEnvironment(new PrivateDataDirectory);

} // namespace
