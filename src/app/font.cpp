#include "app/font.h"

#include <fstream>
#include <iterator>

namespace app {

namespace {

// Pixels of distance field around each character, and how much of the 0-255 range one pixel is.
constexpr int SdfPadding = 5;
constexpr unsigned char SdfEdge = 128;
constexpr float SdfPixelScale = 128.0f / SdfPadding;

// Symbols beyond Latin-1 that the game's texts use.
constexpr char32_t ExtraSymbols[] = {
    0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026, 0x20AC, 0x2190, 0x2191, 0x2192, 0x2193,
    0x2605, 0x2713, 0x221E,
};

} // namespace

std::unique_ptr<Font> Font::Load(const std::filesystem::path& path, UiAtlas& atlas, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "the interface font " + path.string() +
                " is missing (on Debian it comes with the package fonts-dejavu-core)";
        return nullptr;
    }
    std::unique_ptr<Font> font(new Font());
    font->data.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    const int offset = stbtt_GetFontOffsetForIndex(font->data.data(), 0);
    if (offset < 0 || stbtt_InitFont(&font->info, font->data.data(), offset) == 0) {
        error = "the interface font " + path.string() + " is not a TrueType font";
        return nullptr;
    }
    font->scale = stbtt_ScaleForMappingEmToPixels(&font->info, BakeSize);
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    stbtt_GetFontVMetrics(&font->info, &ascent, &descent, &lineGap);
    font->ascent = static_cast<float>(ascent) * font->scale;
    font->descent = static_cast<float>(descent) * font->scale;
    font->lineHeight = static_cast<float>(ascent - descent + lineGap) * font->scale;

    bool fits = true;
    for (char32_t c = 32; c < 256 && fits; ++c) {
        if (c < 127 || c >= 161) {
            fits = font->Bake(c, atlas);
        }
    }
    for (const char32_t c : ExtraSymbols) {
        fits = fits && font->Bake(c, atlas);
    }
    if (!fits) {
        error = "the interface font's characters do not fit in the interface atlas";
        return nullptr;
    }
    font->fallback = font->Find(U'?');
    return font;
}

bool Font::Bake(char32_t codepoint, UiAtlas& atlas) {
    Glyph glyph;
    glyph.index = stbtt_FindGlyphIndex(&info, static_cast<int>(codepoint));
    if (glyph.index == 0) {
        // Not in the font: left out, and shown as the fallback.
        return true;
    }
    int advance = 0;
    int bearing = 0;
    stbtt_GetGlyphHMetrics(&info, glyph.index, &advance, &bearing);
    glyph.advance = static_cast<float>(advance) * scale;
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    unsigned char* field = stbtt_GetGlyphSDF(&info, scale, glyph.index, SdfPadding, SdfEdge, SdfPixelScale, &width,
                                             &height, &left, &top);
    if (field != nullptr) {
        // White, with the distance in alpha: the shader reads only alpha for text.
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 255);
        for (std::size_t k = 0; k < static_cast<std::size_t>(width) * static_cast<std::size_t>(height); ++k) {
            rgba[k * 4 + 3] = field[k];
        }
        stbtt_FreeSDF(field, nullptr);
        const std::optional<AtlasRegion> region = atlas.Add(width, height, rgba.data());
        if (!region) {
            return false;
        }
        glyph.region = *region;
        glyph.offset = {static_cast<float>(left), static_cast<float>(-top)};
        glyph.size = {static_cast<float>(width), static_cast<float>(height)};
    }
    if (codepoint < latin.size()) {
        latin[codepoint] = glyph;
        latinBaked[codepoint] = true;
    } else {
        others[codepoint] = glyph;
    }
    return true;
}

const Glyph& Font::Find(char32_t codepoint) const {
    if (codepoint < latin.size()) {
        return latinBaked[codepoint] ? latin[codepoint] : fallback;
    }
    const auto found = others.find(codepoint);
    return found != others.end() ? found->second : fallback;
}

float Font::Kerning(const Glyph& left, const Glyph& right) const {
    return static_cast<float>(stbtt_GetGlyphKernAdvance(&info, left.index, right.index)) * scale;
}

} // namespace app
