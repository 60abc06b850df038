#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The name of the cache file in the data folder.
inline constexpr const char* FontAtlasCacheName = "font-atlas.cache";

// One character's distance field as baked, with its metrics in baking pixels.
struct BakedGlyph {
    char32_t codepoint = 0;
    int index = 0;
    float advance = 0.0f;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    // width × height distances, rows from the top.
    std::vector<std::uint8_t> field;
};

// What a bake depends on: the font file (where, how large, when changed, what bytes) and the bake
// settings (size, field spread, characters). A cache made for another key is not used.
struct FontBakeKey {
    std::string fontPath;
    std::uint64_t fontSize = 0;
    std::int64_t fontModified = 0;
    std::uint64_t fontHash = 0;
    std::uint64_t settingsHash = 0;
    bool operator==(const FontBakeKey&) const = default;
};

// 64-bit FNV-1a, for the font's bytes and the settings.
[[nodiscard]] std::uint64_t HashBytes(const void* bytes, std::size_t size,
                                      std::uint64_t seed = 14695981039346656037ull);

// The glyphs a cache file holds for `key`; nothing when the file is missing, made for another key,
// from another format version, cut short or damaged anywhere (a checksum covers every byte).
[[nodiscard]] std::optional<std::vector<BakedGlyph>> ReadFontAtlasCache(const std::filesystem::path& file,
                                                                        const FontBakeKey& key);

// Replaces the cache file atomically. False, with the reason in `error`, when it cannot be written.
[[nodiscard]] bool WriteFontAtlasCache(const std::filesystem::path& file, const FontBakeKey& key,
                                       const std::vector<BakedGlyph>& glyphs, std::string& error);

} // namespace app
