#pragma once

#include <span>
#include <vector>

#include "app/font.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text_anchor.h"

namespace app {

// One character's picture placed in a text's own space (y up), with its colour.
struct GlyphQuad {
    engine::Vector2 min{0.0f};
    engine::Vector2 max{0.0f};
    AtlasRegion region;
    engine::Color color;
};

// What a text asks to be laid out as.
struct TextBlock {
    std::span<const engine::TextRun> runs;
    // One per run: the colour it is drawn in.
    std::span<const engine::Color> runColors;
    // The em size, in the units of `rect`.
    float fontSize = 14.0f;
    engine::TextAnchor alignment = engine::TextAnchor::UpperLeft;
    engine::Rect rect;
};

// Lays texts out line by line: lines break at '\n' and, where a line would leave its rectangle, at
// the last space before (a word longer than the line is broken where it overflows). The block of
// lines is aligned in the rectangle as the text asks and may overflow it at the bottom. The buffers
// are kept between calls, so laying out every frame allocates nothing once warm.
class TextLayout {
public:
    // Appends one quad per visible character.
    void Layout(const TextBlock& block, const Font& font, std::vector<GlyphQuad>& quads);

private:
    struct Character {
        char32_t codepoint;
        int run;
        const Glyph* glyph;
    };
    struct Line {
        std::size_t begin;
        std::size_t end;
        float width;
    };

    void Decode(const TextBlock& block, const Font& font);
    void BreakLines(float maxWidth, float scale, const Font& font);
    // The advance of characters[k] in the text's units, with its kerning against the one before.
    [[nodiscard]] float Advance(std::size_t k, std::size_t lineBegin, float scale, const Font& font) const;

    std::vector<Character> characters;
    std::vector<Line> lines;
};

} // namespace app
