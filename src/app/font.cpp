/*
 * Loads a TrueType font and makes its characters ready for drawing from the interface atlas. Load
 * reads the file, takes the baked distance fields from the cache or from BakeAll, and has Place
 * copy each into the atlas and record its metrics. Find and Kerning then serve text layout from
 * those records and the font data. Baking does not touch the atlas, so cached and fresh glyphs go
 * through the same placing step.
 */
#include "app/font.h"

#include <fstream>
#include <iterator>

#include "engine/core/log.h"

namespace app {

namespace {

// Pixels of distance field around each character, and how much of the 0-255 range one pixel is.
constexpr int SdfPadding = 5;
constexpr unsigned char SdfEdge = 128;
// One pixel is worth 128 / 5 = 25.6 steps, so the value falls from 128 on the outline to 0 five
// pixels outside it, just where the padding ends.
constexpr float SdfPixelScale = 128.0f / SdfPadding;

// Symbols beyond Latin-1 that the game's texts use.
constexpr char32_t ExtraSymbols[] = {
    0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026, 0x20AC, 0x2190, 0x2191, 0x2192, 0x2193,
    0x2605, 0x2713, 0x221E,
};

// Printable ASCII and Latin-1, then the extra symbols.
std::vector<char32_t> BakedCodepoints() {
    std::vector<char32_t> codepoints;
    for (char32_t c = 32; c < 256; ++c) {
        // Skips 127 to 159, which are control codes, and 160, the no-break space.
        if (c < 127 || c >= 161) {
            codepoints.push_back(c);
        }
    }
    codepoints.insert(codepoints.end(), std::begin(ExtraSymbols), std::end(ExtraSymbols));
    return codepoints;
}

FontBakeKey BakeKeyOf(const std::filesystem::path& path, const std::vector<unsigned char>& data) {
    FontBakeKey key;
    key.fontPath = path.string();
    key.fontSize = data.size();
    std::error_code error;
    // The error_code overload does not throw. If the time cannot be read, the key still holds the
    // file's size and hash.
    key.fontModified = std::filesystem::last_write_time(path, error).time_since_epoch().count();
    key.fontHash = HashBytes(data.data(), data.size());
    const float settings[] = {Font::BakeSize, static_cast<float>(SdfPadding), static_cast<float>(SdfEdge),
                              SdfPixelScale};
    const std::vector<char32_t> codepoints = BakedCodepoints();
    // The hash of the settings seeds the hash of the characters, so a change to either gives
    // another key and a new bake.
    key.settingsHash = HashBytes(codepoints.data(), codepoints.size() * sizeof(char32_t),
                                 HashBytes(settings, sizeof(settings)));
    return key;
}

} // namespace

std::unique_ptr<Font> Font::Load(const std::filesystem::path& path, UiAtlas& atlas, std::string& error,
                                 const std::filesystem::path& cacheFile) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "the interface font " + path.string() +
                " is missing (on Debian it comes with the package fonts-dejavu-core)";
        return nullptr;
    }
    std::unique_ptr<Font> font(new Font());
    // stb_truetype keeps a pointer into these bytes instead of copying them, so `data` must be
    // filled before stbtt_InitFont and stay unchanged for as long as `info` is used.
    font->data.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    // Index 0 is the first font of a collection, or the only one in a plain font file; a negative
    // offset means the format was not recognised.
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
    // The descent is normally negative, so subtracting it adds to the height: with 2048 units per
    // em, an ascent of 1900, a descent of -480 and no gap, 2380 units become about 41.8 pixels.
    font->lineHeight = static_cast<float>(ascent - descent + lineGap) * font->scale;

    const FontBakeKey key = BakeKeyOf(path, font->data);
    std::optional<std::vector<BakedGlyph>> glyphs;
    if (!cacheFile.empty()) {
        glyphs = ReadFontAtlasCache(cacheFile, key);
    }
    // A missing, outdated or damaged cache ends up here alike. Failing to write the new one is
    // only a warning, since the glyphs are already in memory.
    if (!glyphs) {
        glyphs = font->BakeAll();
        std::string cacheError;
        if (!cacheFile.empty() && !WriteFontAtlasCache(cacheFile, key, *glyphs, cacheError)) {
            engine::Log::Warning("the font atlas cache is not kept: " + cacheError);
        }
    }
    for (const BakedGlyph& glyph : *glyphs) {
        if (!font->Place(glyph, atlas)) {
            error = "the interface font's characters do not fit in the interface atlas";
            return nullptr;
        }
    }
    // Has to follow the placing, which is what makes '?' findable. If the font has no '?', Find
    // returns the default fallback, with no picture and no advance.
    font->fallback = font->Find(U'?');
    return font;
}

std::vector<BakedGlyph> Font::BakeAll() const {
    std::vector<BakedGlyph> glyphs;
    for (const char32_t codepoint : BakedCodepoints()) {
        BakedGlyph glyph;
        glyph.codepoint = codepoint;
        glyph.index = stbtt_FindGlyphIndex(&info, static_cast<int>(codepoint));
        if (glyph.index == 0) {
            // Not in the font: left out, and shown as the fallback.
            continue;
        }
        int advance = 0;
        int bearing = 0;
        stbtt_GetGlyphHMetrics(&info, glyph.index, &advance, &bearing);
        glyph.advance = static_cast<float>(advance) * scale;
        unsigned char* field = stbtt_GetGlyphSDF(&info, scale, glyph.index, SdfPadding, SdfEdge, SdfPixelScale,
                                                 &glyph.width, &glyph.height, &glyph.left, &glyph.top);
        // A character without an outline, such as the space, has no field but is kept for its
        // advance. Its size is set to zero because the cache reader expects exactly width × height
        // bytes.
        if (field != nullptr) {
            const std::size_t size = static_cast<std::size_t>(glyph.width) * static_cast<std::size_t>(glyph.height);
            glyph.field.assign(field, field + size);
            stbtt_FreeSDF(field, nullptr);
        } else {
            glyph.width = 0;
            glyph.height = 0;
        }
        glyphs.push_back(std::move(glyph));
    }
    return glyphs;
}

// False when the atlas has no room. A glyph without a field takes no atlas space but is still
// recorded, so Find does not replace it with '?'.
bool Font::Place(const BakedGlyph& baked, UiAtlas& atlas) {
    Glyph glyph;
    glyph.index = baked.index;
    glyph.advance = baked.advance;
    if (!baked.field.empty()) {
        // White, with the distance in alpha: the shader reads only alpha for text.
        std::vector<std::uint8_t> rgba(baked.field.size() * 4, 255);
        for (std::size_t k = 0; k < baked.field.size(); ++k) {
            rgba[k * 4 + 3] = baked.field[k];
        }
        const std::optional<AtlasRegion> region = atlas.Add(baked.width, baked.height, rgba.data());
        if (!region) {
            return false;
        }
        glyph.region = *region;
        // stb_truetype measures `top` with y down and Glyph has y up: a top of -27 becomes 27
        // above the baseline.
        glyph.offset = {static_cast<float>(baked.left), static_cast<float>(-baked.top)};
        glyph.size = {static_cast<float>(baked.width), static_cast<float>(baked.height)};
    }
    if (baked.codepoint < latin.size()) {
        latin[baked.codepoint] = glyph;
        latinBaked[baked.codepoint] = true;
    } else {
        others[baked.codepoint] = glyph;
    }
    return true;
}

// The reference points into the font's own tables, so it must not outlive the font.
const Glyph& Font::Find(char32_t codepoint) const {
    if (codepoint < latin.size()) {
        return latinBaked[codepoint] ? latin[codepoint] : fallback;
    }
    const auto found = others.find(codepoint);
    return found != others.end() ? found->second : fallback;
}

// Works on glyph indices, and the order of the pair matters. The font gives the value in its own
// units, hence the scale.
float Font::Kerning(const Glyph& left, const Glyph& right) const {
    return static_cast<float>(stbtt_GetGlyphKernAdvance(&info, left.index, right.index)) * scale;
}

} // namespace app
