#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <stb_truetype.h>

#include "app/font_atlas_cache.h"
#include "app/ui_atlas.h"
#include "engine/math/vector.h"

namespace app {

// Where the interface font is installed on Debian (package fonts-dejavu-core).
inline constexpr const char* DefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// One character of the font, measured in pixels at the font's baking size.
struct Glyph {
    int index = 0;
    float advance = 0.0f;
    // The picture's upper-left corner from the pen on the baseline (y up), and its size. Characters
    // without a picture (spaces) have a size of zero.
    engine::Vector2 offset{0.0f};
    engine::Vector2 size{0.0f};
    AtlasRegion region;
};

// A TrueType font read with stb_truetype, its characters baked once as signed distance fields into
// the interface atlas, which keeps text sharp at any size from one picture per character. Covers
// printable ASCII, Latin-1 and the few symbols the game writes; anything else is shown as '?'.
class Font {
public:
    // The em size, in pixels, at which characters are baked.
    static constexpr float BakeSize = 36.0f;

    // Null, with the reason in `error`, when the file is missing, is not a font or does not fit in
    // the atlas. With a cache file, the baked characters are read from it when it was made from the
    // same font file and settings, and written to it otherwise (baking takes most of a start).
    [[nodiscard]] static std::unique_ptr<Font> Load(const std::filesystem::path& path, UiAtlas& atlas,
                                                    std::string& error,
                                                    const std::filesystem::path& cacheFile = {});

    [[nodiscard]] const Glyph& Find(char32_t codepoint) const;
    // The extra advance between two characters, in baking pixels.
    [[nodiscard]] float Kerning(const Glyph& left, const Glyph& right) const;
    // Above and below (negative) the baseline, and from one baseline to the next, in baking pixels.
    [[nodiscard]] float Ascent() const { return ascent; }
    [[nodiscard]] float Descent() const { return descent; }
    [[nodiscard]] float LineHeight() const { return lineHeight; }

private:
    Font() = default;
    [[nodiscard]] std::vector<BakedGlyph> BakeAll() const;
    [[nodiscard]] bool Place(const BakedGlyph& baked, UiAtlas& atlas);

    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    float scale = 0.0f;
    float ascent = 0.0f;
    float descent = 0.0f;
    float lineHeight = 0.0f;
    // Latin-1 by code, the rest by lookup.
    std::array<Glyph, 256> latin{};
    std::array<bool, 256> latinBaked{};
    std::unordered_map<char32_t, Glyph> others;
    Glyph fallback;
};

} // namespace app
