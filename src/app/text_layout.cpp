/*
 * Turns runs of UTF-8 text into placed glyph quads. Layout has Decode flatten the runs into one
 * list of characters, has BreakLines cut that list into index ranges with their widths, then walks
 * the ranges to place the pictures. The steps share `characters` and `lines`, so they must run in
 * that order and with the same scale and font, or the measured widths would not match the placed
 * glyphs.
 */
#include "app/text_layout.h"

#include <string_view>

namespace app {

namespace {

constexpr char32_t Replacement = 0xFFFD;

// The next code point of UTF-8 text at `at`, which it moves past; a broken sequence gives U+FFFD and
// moves one byte on.
char32_t NextCodepoint(std::string_view text, std::size_t& at) {
    // Stepping past the lead byte before any check makes every path move on, so Decode's loop ends
    // even on broken text.
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) {
        return lead;
    }
    int extra = 0;
    char32_t value = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        value = lead & 0x07;
    } else {
        return Replacement;
    }
    if (at + static_cast<std::size_t>(extra) > text.size()) {
        return Replacement;
    }
    for (int k = 0; k < extra; ++k) {
        const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(k)]);
        if ((next & 0xC0) != 0x80) {
            return Replacement;
        }
        // Each continuation byte brings six bits: E2 82 AC starts as 2, becomes 130, then 8364,
        // which is U+20AC. `at` moves past these bytes only once all have been checked.
        value = (value << 6) | (next & 0x3F);
    }
    at += static_cast<std::size_t>(extra);
    return value;
}

} // namespace

void TextLayout::Decode(const TextBlock& block, const Font& font) {
    characters.clear();
    for (std::size_t run = 0; run < block.runs.size(); ++run) {
        const std::string_view text = block.runs[run].text;
        for (std::size_t at = 0; at < text.size();) {
            const char32_t codepoint = NextCodepoint(text, at);
            characters.push_back({codepoint, static_cast<int>(run), &font.Find(codepoint)});
        }
    }
}

float TextLayout::Advance(std::size_t k, std::size_t lineBegin, float scale, const Font& font) const {
    float advance = characters[k].glyph->advance;
    // The first character of a line takes no kerning, since the one before it is on another line
    // or absent.
    if (k > lineBegin) {
        advance += font.Kerning(*characters[k - 1].glyph, *characters[k].glyph);
    }
    return advance * scale;
}

void TextLayout::BreakLines(float maxWidth, float scale, const Font& font) {
    lines.clear();
    std::size_t begin = 0;
    float width = 0.0f;
    // The last space of the line, and the line's width before it.
    std::size_t space = 0;
    float widthAtSpace = 0.0f;
    bool hasSpace = false;
    for (std::size_t k = 0; k < characters.size(); ++k) {
        const char32_t c = characters[k].codepoint;
        if (c == U'\n') {
            lines.push_back({begin, k, width});
            begin = k + 1;
            width = 0.0f;
            hasSpace = false;
            continue;
        }
        const float advance = Advance(k, begin, scale, font);
        // A space never causes a break, so spaces may hang past the edge, and `k > begin` lets a
        // character wider than the rectangle stay as the first of its line. With characters 10
        // wide, no kerning and a limit of 50, "abc defg" breaks at 'e': the first line is 0 to 3
        // with width 30, the next begins at 4.
        if (c != U' ' && k > begin && width + advance > maxWidth) {
            if (hasSpace) {
                lines.push_back({begin, space, widthAtSpace});
                begin = space + 1;
            } else {
                lines.push_back({begin, k, width});
                begin = k;
            }
            hasSpace = false;
            width = 0.0f;
            // The moved characters are measured again, because the one that now begins the line
            // loses its kerning.
            for (std::size_t j = begin; j <= k; ++j) {
                width += Advance(j, begin, scale, font);
            }
            continue;
        }
        if (c == U' ') {
            space = k;
            widthAtSpace = width;
            hasSpace = true;
        }
        width += advance;
    }
    // Empty text still gives one empty line, as does the end after a final '\n'.
    lines.push_back({begin, characters.size(), width});
}

void TextLayout::Layout(const TextBlock& block, const Font& font, std::vector<GlyphQuad>& quads) {
    if (block.fontSize <= 0.0f) {
        return;
    }
    const float scale = block.fontSize / Font::BakeSize;
    Decode(block, font);
    BreakLines(block.rect.width, scale, font);

    const float lineHeight = font.LineHeight() * scale;
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    // The spare height is shared out by the fraction: a rectangle 100 high, a block of 40 and a
    // fraction of 0.5 start the block 30 below the upper edge.
    const float top = block.rect.y + block.rect.height -
                      (block.rect.height - blockHeight) * engine::FractionFromTop(block.alignment);
    float baseline = top - font.Ascent() * scale;
    for (const Line& line : lines) {
        float pen = block.rect.x + (block.rect.width - line.width) * engine::HorizontalFraction(block.alignment);
        for (std::size_t k = line.begin; k < line.end; ++k) {
            const float advance = Advance(k, line.begin, scale, font);
            const Glyph& glyph = *characters[k].glyph;
            // Glyphs without a picture give no quad but still move the pen.
            if (glyph.size.x > 0.0f) {
                // Kerning moves the character itself, so it comes before the picture's offset.
                const float kerned = pen + advance - glyph.advance * scale;
                const engine::Vector2 upperLeft{kerned + glyph.offset.x * scale, baseline + glyph.offset.y * scale};
                quads.push_back({{upperLeft.x, upperLeft.y - glyph.size.y * scale},
                                 {upperLeft.x + glyph.size.x * scale, upperLeft.y},
                                 glyph.region,
                                 block.runColors[static_cast<std::size_t>(characters[k].run)]});
            }
            pen += advance;
        }
        baseline -= lineHeight;
    }
}

} // namespace app
