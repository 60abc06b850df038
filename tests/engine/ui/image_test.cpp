/*
 * Checks the outline an image produces for its fill settings, and that the fill amount is clamped.
 * A single filled image is reconfigured for each table case and its shape is compared point by
 * point, so the order of the points matters as well as their positions. A second test shows that a
 * simple image ignores the fill amount.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "ui_scene.h"

namespace {

using engine::FillMethod;
using engine::FillOrigin;
using engine::Image;
using engine::ImageShape;
using engine::ImageType;
using engine::Vector2;
using Points = std::vector<Vector2>;

struct FillCase {
    std::string name;
    FillMethod method;
    FillOrigin origin;
    bool clockwise;
    float amount;
    // Straight fills list the lower-left corner first and go on clockwise. Radial fills start at
    // the centre, then follow the rectangle's edge in the direction of the fill.
    Points points;
};

// A 200 × 100 image centred on its pivot: x from -100 to 100, y from -50 to 50.
TEST(UiImage, FilledImagesDrawTheirShareOfTheRectangle) {
    // Radial amounts reach a corner at each odd eighth, even though the rectangle is not square:
    // an eighth from the right ends exactly at (100, 50). A full turn has seven points, because
    // the starting point on the edge is repeated to close the outline.
    const FillCase cases[] = {
        {"a quarter from the left", FillMethod::Horizontal, FillOrigin::Left, true, 0.25f,
         {{-100, -50}, {-100, 50}, {-50, 50}, {-50, -50}}},
        {"a quarter from the right", FillMethod::Horizontal, FillOrigin::Right, true, 0.25f,
         {{50, -50}, {50, 50}, {100, 50}, {100, -50}}},
        {"a tenth from the top", FillMethod::Vertical, FillOrigin::Top, true, 0.1f,
         {{-100, 40}, {-100, 50}, {100, 50}, {100, 40}}},
        {"a quarter turn clockwise from the top", FillMethod::Radial360, FillOrigin::Top, true, 0.25f,
         {{0, 0}, {0, 50}, {100, 50}, {100, 0}}},
        {"an eighth anticlockwise from the right", FillMethod::Radial360, FillOrigin::Right, false, 0.125f,
         {{0, 0}, {100, 0}, {100, 50}}},
        {"three eighths clockwise from the bottom", FillMethod::Radial360, FillOrigin::Bottom, true, 0.375f,
         {{0, 0}, {0, -50}, {-100, -50}, {-100, 50}}},
        {"a full turn", FillMethod::Radial360, FillOrigin::Left, true, 1.0f,
         {{0, 0}, {-100, 0}, {-100, 50}, {100, 50}, {100, -50}, {-100, -50}, {-100, 0}}},
        {"nothing", FillMethod::Radial360, FillOrigin::Top, true, 0.0f, {}},
    };
    ui_test::UiScene ui;
    engine::Canvas& canvas = ui.MakeCanvas("Canvas");
    auto& image = ui.Add<Image>("bar", canvas, ui_test::At({0, 0}, {200, 100}));
    image.SetType(ImageType::Filled);
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case sets all four fill properties, so nothing carries over from the case before.
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillClockwise(c.clockwise);
        image.SetFillAmount(c.amount);
        ImageShape shape;
        image.GetShape(shape);
        // Fatal on a mismatch, since the loop below indexes the shape by the expected number of
        // points.
        ASSERT_EQ(shape.count, static_cast<int>(c.points.size()));
        for (std::size_t i = 0; i < c.points.size(); ++i) {
            ui_test::ExpectNear(shape.points[i], c.points[i]);
        }
    }
}

TEST(UiImage, TheFillAmountStaysWithinZeroAndOne) {
    ui_test::UiScene ui;
    engine::Canvas& canvas = ui.MakeCanvas("Canvas");
    auto& image = ui.Add<Image>("bar", canvas, ui_test::At({0, 0}, {200, 100}));
    image.SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image.FillAmount(), 1.0f);
    image.SetFillAmount(-0.5f);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.0f);
    // The type was never set to filled here, so the four corners remain although the amount is now
    // 0.
    ImageShape shape;
    image.GetShape(shape);
    EXPECT_EQ(shape.count, 4) << "a simple image shows whole whatever its fill";
}

} // namespace
