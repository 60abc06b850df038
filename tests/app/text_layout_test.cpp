/*
 * Follows text from a font file to placed quads, and checks the atlas that holds the pictures. A
 * font is loaded together with an atlas, and the layout turns runs, colours, size, anchor and
 * rectangle into one quad per visible character. The tests then judge the quads by position,
 * region and colour. Heights grow upwards here, so the first line of a text has the largest y,
 * while the rows of the atlas run down.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "app/font.h"
#include "app/text_layout.h"
#include "app/ui_atlas.h"
#include "support/test_support.h"

namespace {

class RenderText : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        font = app::Font::Load(app::DefaultFontPath, atlas, error);
        // Layout dereferences the font; a fatal failure in SetUp keeps the test's body from
        // running without one.
        ASSERT_NE(font, nullptr) << error;
    }

    // Lays out `text` as one run in white.
    std::vector<app::GlyphQuad> Layout(const std::string& text, const engine::Rect& rect,
                                       engine::TextAnchor alignment = engine::TextAnchor::UpperLeft) {
        // Only runs is replaced; colors stays as the test left it, a single white unless changed.
        // The run names no colour of its own.
        runs = {{text, std::nullopt}};
        std::vector<app::GlyphQuad> quads;
        layout.Layout({runs, colors, FontSize, alignment, rect}, *font, quads);
        return quads;
    }

    static constexpr float FontSize = 20.0f;
    // Members are destroyed in reverse order, so the atlas, declared first, outlives the font that
    // was loaded with it.
    app::UiAtlas atlas{1024, 1024};
    std::unique_ptr<app::Font> font;
    app::TextLayout layout;
    std::vector<engine::TextRun> runs;
    std::vector<engine::Color> colors{engine::Color::White()};
};

// The centres of the lines the quads sit on, from the top: characters of one line differ in height
// by less than half the font size, lines by a whole line.
std::vector<float> LineCentres(const std::vector<app::GlyphQuad>& quads, float fontSize) {
    std::vector<float> centres;
    for (const app::GlyphQuad& quad : quads) {
        centres.push_back((quad.min.y + quad.max.y) * 0.5f);
    }
    // The loop below compares a centre only with the latest line, so the centres must come sorted
    // from the top down.
    std::sort(centres.begin(), centres.end(), std::greater<>());
    std::vector<float> lines;
    for (const float centre : centres) {
        // With a size of 20, the centres 90, 87, 66 and 64 give two lines: 87 is only 3 below 90,
        // 66 is 24 below and starts a line, and 64 joins it.
        if (lines.empty() || lines.back() - centre > fontSize * 0.5f) {
            lines.push_back(centre);
        }
    }
    return lines;
}

TEST(RenderFont, AMissingFontFileIsAClearError) {
    app::UiAtlas atlas(256, 256);
    std::string error;
    EXPECT_EQ(app::Font::Load("/nowhere/DejaVuSans.ttf", atlas, error), nullptr);
    EXPECT_NE(error.find("/nowhere/DejaVuSans.ttf"), std::string::npos) << error;
    // The message must also name the package that brings the font, not just the path that failed.
    EXPECT_NE(error.find("fonts-dejavu-core"), std::string::npos) << error;
}

TEST(RenderFont, AFileThatIsNoFontIsRefused) {
    test_support::TempFolder folder;
    test_support::WriteFile(folder / "font.ttf", "not a font at all");
    app::UiAtlas atlas(256, 256);
    std::string error;
    EXPECT_EQ(app::Font::Load(folder / "font.ttf", atlas, error), nullptr);
    EXPECT_NE(error.find("not a TrueType font"), std::string::npos) << error;
}

TEST_F(RenderText, EveryVisibleCharacterGetsAQuadAndSpacesNone) {
    EXPECT_EQ(Layout("ab c", {0, 0, 500, 100}).size(), 3u);
}

TEST_F(RenderText, CharactersTheFontLacksShowAsAQuestionMark) {
    // These three bytes are one character in UTF-8, so one quad is expected and not three. Sharing
    // the region of "?" shows that the same picture is drawn.
    const auto unknown = Layout("\xe4\xb8\x80", {0, 0, 500, 100});
    const auto question = Layout("?", {0, 0, 500, 100});
    ASSERT_EQ(unknown.size(), 1u);
    ASSERT_EQ(question.size(), 1u);
    EXPECT_EQ(unknown[0].region.topLeft, question[0].region.topLeft);
}

TEST_F(RenderText, ALongLineBreaksAtTheLastSpaceThatFits) {
    // At 80 wide each word has room, but no two words may share a line if three lines are to come
    // out.
    const engine::Rect narrow{0, 0, FontSize * 4.0f, 200};
    const auto quads = Layout("wood stone coin", narrow);
    EXPECT_EQ(LineCentres(quads, FontSize).size(), 3u);
    for (const app::GlyphQuad& quad : quads) {
        // A quad may reach past the right edge by up to one unit.
        EXPECT_LE(quad.max.x, narrow.width + 1.0f);
    }
}

TEST_F(RenderText, AWordLongerThanTheLineBreaksWhereItOverflows) {
    // There is no space to break at, so the break must fall inside the word. How many lines ten
    // letters need at 60 wide depends on the font, hence a lower bound.
    const auto quads = Layout("mmmmmmmmmm", {0, 0, FontSize * 3.0f, 200});
    EXPECT_GE(LineCentres(quads, FontSize).size(), 3u);
}

TEST_F(RenderText, NewlinesStartNewLines) {
    const auto quads = Layout("a\nb\nc", {0, 0, 500, 200});
    ASSERT_EQ(LineCentres(quads, FontSize).size(), 3u);
    // The lower edge of "a" must lie above the upper edge of "b", as y grows upwards.
    EXPECT_GT(quads[0].min.y, quads[1].max.y) << "lines run down the rectangle";
}

TEST_F(RenderText, TheBlockIsAlignedInItsRectangle) {
    // The rectangle spans x from 100 to 400 and y from 50 to 250, with its middle at (250, 150).
    // Upper text must therefore reach above 230, and lower text must start below 70.
    const engine::Rect rect{100, 50, 300, 200};
    const auto upperLeft = Layout("Hi", rect, engine::TextAnchor::UpperLeft);
    EXPECT_NEAR(upperLeft.front().min.x, rect.x, 3.0f);
    EXPECT_GT(upperLeft.front().max.y, rect.y + rect.height - FontSize);

    const auto centred = Layout("Hi", rect, engine::TextAnchor::MiddleCenter);
    // The width runs from the left of the first character to the right of the last, as the whole
    // block is centred and not each character.
    const float middleX = (centred.front().min.x + centred.back().max.x) * 0.5f;
    const float middleY = (centred.front().min.y + centred.front().max.y) * 0.5f;
    EXPECT_NEAR(middleX, rect.x + rect.width * 0.5f, 2.0f);
    EXPECT_NEAR(middleY, rect.y + rect.height * 0.5f, FontSize * 0.3f);

    const auto lowerRight = Layout("Hi", rect, engine::TextAnchor::LowerRight);
    EXPECT_NEAR(lowerRight.back().max.x, rect.x + rect.width, 4.0f);
    EXPECT_LT(lowerRight.back().min.y, rect.y + FontSize);
}

TEST_F(RenderText, EachRunKeepsItsColour) {
    // The first run names its colour and the second leaves it open, so white for "c" can only come
    // from colors.
    runs = {{"ab", engine::Color::Red()}, {"cd", std::nullopt}};
    colors = {engine::Color::Red(), engine::Color::White()};
    std::vector<app::GlyphQuad> quads;
    layout.Layout({runs, colors, FontSize, engine::TextAnchor::UpperLeft, {0, 0, 500, 100}}, *font, quads);
    ASSERT_EQ(quads.size(), 4u);
    EXPECT_EQ(quads[1].color, engine::Color::Red());
    EXPECT_EQ(quads[2].color, engine::Color::White());
    EXPECT_LT(quads[1].max.x, quads[2].max.x) << "runs continue one line";
}

TEST_F(RenderText, TheSizeScalesTheCharacters) {
    runs = {{"M", std::nullopt}};
    std::vector<app::GlyphQuad> small;
    std::vector<app::GlyphQuad> large;
    layout.Layout({runs, colors, 10.0f, engine::TextAnchor::UpperLeft, {0, 0, 500, 500}}, *font, small);
    layout.Layout({runs, colors, 40.0f, engine::TextAnchor::UpperLeft, {0, 0, 500, 500}}, *font, large);
    ASSERT_EQ(small.size(), 1u);
    ASSERT_EQ(large.size(), 1u);
    // The ratio of the widths must be 40 / 10 = 4 almost exactly, which leaves no room for
    // rounding the quads to whole units at each size.
    EXPECT_NEAR((large[0].max.x - large[0].min.x) / (small[0].max.x - small[0].min.x), 4.0f, 0.01f);
}

TEST(RenderAtlas, PicturesGetRegionsOfTheirOwn) {
    app::UiAtlas atlas(64, 64);
    // The atlas takes four bytes per pixel, hence 16 * 16 * 4.
    const std::vector<std::uint8_t> red(16 * 16 * 4, 200);
    const auto first = atlas.Add(16, 16, red.data());
    const auto second = atlas.Add(16, 16, red.data());
    ASSERT_TRUE(first && second);
    // Adding the same pixels twice must still give two regions, and they may not overlap: the
    // second starts at or after the right edge of the first.
    EXPECT_LE(first->bottomRight.x, second->topLeft.x);
    // A fraction of (0, 1), the top-left of the rectangle, is the picture's first row.
    EXPECT_EQ(first->At({0.0f, 1.0f}), first->topLeft);
    EXPECT_EQ(first->At({1.0f, 0.0f}), first->bottomRight);
}

TEST(RenderAtlas, APictureThatNoLongerFitsIsRefused) {
    app::UiAtlas atlas(64, 64);
    const std::vector<std::uint8_t> big(40 * 40 * 4, 255);
    EXPECT_TRUE(atlas.Add(40, 40, big.data()).has_value());
    // Two pictures of 40 need 80 of the 64 pixels, side by side or one below the other. The last
    // one is small in area, but its width of 80 alone is too much.
    EXPECT_FALSE(atlas.Add(40, 40, big.data()).has_value());
    EXPECT_FALSE(atlas.Add(80, 8, big.data()).has_value());
}

TEST(RenderAtlas, TheWhitePatchIsWhite) {
    app::UiAtlas atlas(64, 64);
    const engine::Vector2 uv = atlas.White().topLeft;
    // Regions are fractions of the atlas, so the side of 64 turns them into pixels: (0.5, 0.25)
    // would be pixel (32, 16), at byte (16 * 64 + 32) * 4 = 4224.
    const int x = static_cast<int>(uv.x * 64.0f);
    const int y = static_cast<int>(uv.y * 64.0f);
    const std::size_t k = (static_cast<std::size_t>(y) * 64 + static_cast<std::size_t>(x)) * 4;
    EXPECT_EQ(atlas.Pixels()[k], 255);
    EXPECT_EQ(atlas.Pixels()[k + 3], 255);
}

} // namespace
