/*
 * Drives a slider by pointer and by code, and checks its value, the anchors of its fill and
 * handle, and the list of reported changes. The fixture's listener appends each reported value to
 * one vector, so a test can compare the whole sequence, including what must not be reported.
 * Screen positions come from a fraction along the handle's track.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "ui_scene.h"

namespace {

using engine::RectTransform;
using engine::Slider;
using engine::TrackDirection;
using engine::Vector2;
using ui_test::At;
using ui_test::ExpectNear;
using ui_test::Placement;

// A slider 220 units wide whose handle slides in an area 200 units wide (x 440 to 640 on screen).
class UiSlider : public ::testing::Test {
protected:
    ui_test::UiScene ui;
    engine::Canvas& canvas = ui.MakeCanvas("Canvas");
    engine::Image& background = ui.Add<engine::Image>("slider", canvas, At({0, 0}, {220, 40}));
    Slider& slider = background.GetGameObject().AddComponent<Slider>();
    // Stretched over the 220 unit slider with a size delta of -20, which leaves 200 units centred
    // at x 540, hence 440 to 640.
    RectTransform& fillArea = ui.Element("fill area", background, Placement{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, 0}});
    RectTransform& fill = ui.Element("fill", fillArea, Placement{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    RectTransform& handleArea = ui.Element("handle area", background, Placement{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, 0}});
    // Both x anchors start at 0 and the width is a fixed 20, so moving the anchors slides the
    // handle without resizing it.
    engine::Image& handle = ui.Add<engine::Image>("handle", handleArea, Placement{{0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {20, 0}});
    std::vector<float> changes;

    void SetUp() override {
        slider.SetFillRect(fill.SelfRef<RectTransform>());
        slider.SetHandleRect(handle.GetRectTransform().SelfRef<RectTransform>());
        slider.onValueChanged.AddListener([this](float value) { changes.push_back(value); });
    }

    // Fractions outside 0 to 1 are allowed and land off the track: 1.5 gives x 740.
    [[nodiscard]] Vector2 AtFraction(float fraction) const { return {440.0f + 200.0f * fraction, 960.0f}; }
};

TEST_F(UiSlider, PressingAndDraggingSetsAWholeNumberValue) {
    slider.SetMaxValue(10.0f);
    slider.SetWholeNumbers(true);

    ASSERT_TRUE(ui.events.InjectPointerDown(AtFraction(0.34f)));
    // 0.34 of a range of 10 is 3.4, which rounds to 3; the next move gives 3.6, which rounds to 4.
    EXPECT_FLOAT_EQ(slider.Value(), 3.0f);
    // No threshold: the first small movement already counts.
    ui.events.InjectPointerMove(AtFraction(0.36f));
    EXPECT_FLOAT_EQ(slider.Value(), 4.0f);
    ui.events.InjectPointerMove(AtFraction(0.66f));
    // Past the end of the track the value stops at the maximum. Releasing at the same point adds
    // no further entry to the changes.
    ui.events.InjectPointerMove(AtFraction(1.5f));
    ui.events.InjectPointerUp(AtFraction(1.5f));
    EXPECT_FLOAT_EQ(slider.Value(), 10.0f);
    EXPECT_EQ(changes, (std::vector<float>{3.0f, 4.0f, 7.0f, 10.0f}));
}

TEST_F(UiSlider, TheFillAndHandleShowTheValueInTheSliderDirection) {
    slider.SetValue(0.25f);
    ExpectNear(fill.AnchorMin(), {0.0f, 0.0f});
    ExpectNear(fill.AnchorMax(), {0.25f, 1.0f});
    ExpectNear(handle.GetRectTransform().AnchorMin(), {0.25f, 0.0f});
    // The handle's centre sits a quarter along its area.
    ExpectNear(ui_test::ScreenCentre(handle.GetRectTransform()), AtFraction(0.25f));

    slider.SetDirection(TrackDirection::RightToLeft);
    // The fill now grows from the right edge, so a value of 0.25 covers 0.75 to 1.
    ExpectNear(fill.AnchorMin(), {0.75f, 0.0f});
    ExpectNear(fill.AnchorMax(), {1.0f, 1.0f});
    // The pointer is read in the same reversed direction: a tenth from the left is 1 - 0.1 = 0.9.
    ui.Tap(AtFraction(0.1f));
    EXPECT_FLOAT_EQ(slider.Value(), 0.9f);
}

TEST_F(UiSlider, ValuesStayInRangeAndQuietSetsRaiseNothing) {
    slider.SetMaxValue(4.0f);
    // Raising the minimum above the current 0 pulls the value up to 2 and reports it, which is the
    // first entry expected below.
    slider.SetMinValue(2.0f);
    EXPECT_FLOAT_EQ(slider.Value(), 2.0f);
    slider.SetValue(9.0f);
    EXPECT_FLOAT_EQ(slider.Value(), 4.0f);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 1.0f);
    slider.SetValueWithoutNotify(3.0f);
    // The fraction counts from the minimum: (3 - 2) / (4 - 2) = 0.5.
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.5f);
    EXPECT_EQ(changes, (std::vector<float>{2.0f, 4.0f}));

    slider.SetInteractable(false);
    ui.Tap(AtFraction(0.9f));
    EXPECT_FLOAT_EQ(slider.Value(), 3.0f);
}

} // namespace
