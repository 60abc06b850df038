#include <gtest/gtest.h>

#include "app/game_process.h"
#include "support/test_support.h"

namespace {

TEST(CountedWindowedRun, MemoryStaysFlatWhateverTheFrameCount) {
    if (app_test::GameBinary() == nullptr) {
        GTEST_SKIP() << "ISLEWRIGHT_HEADLESS_BIN is not set; ctest sets it";
    }
    // One rasteriser thread makes the software driver's memory use repeatable; without the address
    // sanitizer's quarantine, freed memory does not count towards the peak.
    const std::string environment = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LP_NUM_THREADS=1 "
                                    "ASAN_OPTIONS=detect_leaks=0:quarantine_size_mb=0";
    test_support::TempFolder shortRun;
    test_support::TempFolder longRun;
    const long shortPeak = app_test::PeakMemoryOfRun("--frames 120", shortRun.Path(), environment);
    const long longPeak = app_test::PeakMemoryOfRun("--frames 300", longRun.Path(), environment);
    ASSERT_GT(shortPeak, 0);
    ASSERT_GT(longPeak, 0);
    EXPECT_LT(longPeak - shortPeak, 50 * 1024) << "kilobytes added by 180 more frames";
}

} // namespace
