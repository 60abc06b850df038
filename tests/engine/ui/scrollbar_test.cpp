/*
 * Checks that a scrollbar turns its size and value into the handle's anchors, and a tap on the
 * track back into a value. The handle has no offsets of its own, so its anchors alone decide the
 * part of the track it covers.
 */
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/scrollbar.h"
#include "ui_scene.h"

namespace {

using engine::RectTransform;
using engine::Scrollbar;
using ui_test::At;
using ui_test::ExpectNear;
using ui_test::Placement;

TEST(UiScrollbar, TheHandleSpansItsSizeAtItsValueAndCentresOnThePointer) {
    ui_test::UiScene ui;
    engine::Canvas& canvas = ui.MakeCanvas("Canvas");
    // A vertical bar 400 units tall (y 760 to 1160 on screen).
    engine::Image& track = ui.Add<engine::Image>("bar", canvas, At({0, 0}, {20, 400}));
    auto& bar = track.GetGameObject().AddComponent<Scrollbar>();
    RectTransform& handle = ui.Element("handle", track, Placement{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    bar.SetDirection(engine::TrackDirection::BottomToTop);
    bar.SetHandleRect(handle.SelfRef<RectTransform>());
    bar.SetSize(0.25f);
    bar.SetValue(0.5f);
    // The value places the handle within the space it leaves free: 0.5 × (1 - 0.25) = 0.375, and
    // its size brings the upper anchor to 0.625.
    ExpectNear(handle.AnchorMin(), {0.0f, 0.375f});
    ExpectNear(handle.AnchorMax(), {1.0f, 0.625f});

    // The handle's centre can travel from 1/8 to 7/8 of the track.
    ui.Tap({540.0f, 760.0f + 400.0f * 0.25f});
    // A centre at 0.25 puts the lower edge at 0.125, and 0.125 / 0.75 is one sixth.
    EXPECT_NEAR(bar.Value(), 1.0f / 6.0f, 1e-5f);
    // This is 0.975 of the way up, beyond the highest centre of 0.875, so the value stops at 1.
    ui.Tap({540.0f, 1150.0f});
    EXPECT_FLOAT_EQ(bar.Value(), 1.0f);
}

} // namespace
