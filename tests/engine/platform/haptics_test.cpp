/*
 * Checks the switch that silences vibration and the choice of the process-wide backend.
 * RecordingHaptics lists the patterns that got through, while Haptics::Current() gives the desktop
 * backend until SetCurrent installs another, and again after SetCurrent(nullptr).
 */
#include "engine/platform/haptics.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/desktop_haptics.h"
#include "engine/platform/recording_haptics.h"

namespace {

using engine::HapticPattern;
using engine::Haptics;
using engine::RecordingHaptics;

class HapticsTest : public ::testing::Test {
protected:
    ~HapticsTest() override { Haptics::SetCurrent(nullptr); }
};

TEST_F(HapticsTest, TheSwitchSilencesEveryPatternUntilItIsOnAgain) {
    RecordingHaptics haptics;
    EXPECT_TRUE(haptics.IsEnabled()) << "vibration is on when nothing is stored";
    haptics.LightTap();
    haptics.SetEnabled(false);
    haptics.LightTap();
    haptics.Success();
    EXPECT_FALSE(haptics.IsEnabled());
    haptics.SetEnabled(true);
    haptics.Success();
    // Of the four patterns asked for, the two that came while the switch was off are dropped, not
    // saved up: the first LightTap and the last Success remain.
    EXPECT_EQ(haptics.Played(), (std::vector<HapticPattern>{HapticPattern::LightTap, HapticPattern::Success}));
}

TEST_F(HapticsTest, TheGameReachesTheDesktopBackendUntilAnotherIsSet) {
    EXPECT_NE(dynamic_cast<engine::DesktopHaptics*>(&Haptics::Current()), nullptr);

    auto recording = std::make_unique<RecordingHaptics>();
    // Taken before the move, which leaves the pointer null; the object itself stays where it is,
    // but must not be touched once the backend is replaced.
    const RecordingHaptics& installed = *recording;
    Haptics::SetCurrent(std::move(recording));
    Haptics::Current().LightTap();
    EXPECT_EQ(&Haptics::Current(), &installed);
    EXPECT_EQ(installed.Played(), std::vector<HapticPattern>{HapticPattern::LightTap});

    Haptics::SetCurrent(nullptr);
    EXPECT_NE(dynamic_cast<engine::DesktopHaptics*>(&Haptics::Current()), nullptr);
}

} // namespace
