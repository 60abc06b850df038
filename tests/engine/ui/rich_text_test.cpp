/*
 * Checks how colour tags split a string into runs of text, each with an optional colour. Each
 * table case gives a source and its exact runs; text outside a tag has no colour, and tags that
 * cannot be understood remain in the text.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/rich_text.h"

namespace {

using engine::Color;
using engine::TextRun;
using Runs = std::vector<TextRun>;

constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
// Shared by the name green and by #008000, whose middle byte is 128 of 255.
constexpr Color kWebGreen{0.0f, 128.0f / 255.0f, 0.0f, 1.0f};
constexpr Color kSeeThroughBlue{0.0f, 0.0f, 1.0f, 128.0f / 255.0f};

struct ParseCase {
    std::string source;
    Runs runs;
};

TEST(UiRichText, ColourTagsBecomeRunsAndEverythingElseStaysText) {
    // Closing a tag restores the colour around it, and an unclosed tag lasts to the end.
    // Neighbouring runs of equal colour merge, so an empty coloured span leaves the single run
    // "xy". A closing tag with nothing open is plain text.
    const ParseCase cases[] = {
        {"", {}},
        {"plain", {{"plain", std::nullopt}}},
        {"12 <color=green>+ 3", {{"12 ", std::nullopt}, {"+ 3", kWebGreen}}},
        {"<color=#FF0000>red</color> after", {{"red", kRed}, {" after", std::nullopt}}},
        {"<color=#0000ff80>faint</color>", {{"faint", kSeeThroughBlue}}},
        {"a<color=red>b<color=#008000>c</color>d</color>e",
         {{"a", std::nullopt}, {"b", kRed}, {"c", kWebGreen}, {"d", kRed}, {"e", std::nullopt}}},
        {"x<color=red></color>y", {{"xy", std::nullopt}}},
        {"<color=red>a</color><color=#FF0000>b</color>", {{"ab", kRed}}},
        // Malformed or unknown: kept as they are.
        {"<color=#12>no", {{"<color=#12>no", std::nullopt}}},
        {"<color=#GG0000>no", {{"<color=#GG0000>no", std::nullopt}}},
        {"<color=chartreuse>no", {{"<color=chartreuse>no", std::nullopt}}},
        {"<color=red", {{"<color=red", std::nullopt}}},
        {"<color=<color=red>x", {{"<color=", std::nullopt}, {"x", kRed}}},
        {"</color>stray", {{"</color>stray", std::nullopt}}},
        {"<b>bold</b> <size=20>big", {{"<b>bold</b> <size=20>big", std::nullopt}}},
        {"a < b > c", {{"a < b > c", std::nullopt}}},
        {"<color=red>x</color></color>", {{"x", kRed}, {"</color>", std::nullopt}}},
        {"<", {{"<", std::nullopt}}},
    };
    // Shared by the cases, so the parser has to replace the previous runs instead of adding to
    // them.
    Runs runs;
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.source);
        engine::ParseRichText(c.source, runs);
        EXPECT_EQ(runs, c.runs);
    }
}

} // namespace
