/*
 * Checks that a font loaded through an atlas cache file gives the same result as one baked without
 * it, and that the cache is rewritten exactly when it should be. One uncached bake is made for the
 * whole suite and shared as the reference, while each test gets its own temporary folder and cache
 * path. Tests load through LoadFont, compare with ExpectAsBaked, and look at the file's inode or
 * bytes to learn whether it was replaced. Two of them also call the cache's read and write
 * functions directly, without baking a font.
 */
#include "app/font_atlas_cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "app/font.h"
#include "app/ui_atlas.h"
#include "support/test_support.h"

namespace {

constexpr int AtlasSize = 1024;

// The atlas a load fills, and whether it loaded.
struct Loaded {
    // On the heap, so the atlas that Load was given keeps its address when Loaded is returned or
    // moved.
    std::unique_ptr<app::UiAtlas> atlas = std::make_unique<app::UiAtlas>(AtlasSize, AtlasSize);
    std::unique_ptr<app::Font> font;
};

// A failed load is recorded here but does not stop the test; the font is then null, which
// ExpectAsBaked checks before using it.
Loaded LoadFont(const std::filesystem::path& cacheFile, const std::filesystem::path& fontPath = app::DefaultFontPath) {
    Loaded loaded;
    std::string error;
    loaded.font = app::Font::Load(fontPath, *loaded.atlas, error, cacheFile);
    EXPECT_NE(loaded.font, nullptr) << error;
    return loaded;
}

// A rename over the file gives it a new inode: the way to tell a rewritten cache from a read one.
ino_t Inode(const std::filesystem::path& file) {
    // Gives 0 when the file cannot be examined, for instance because it is missing.
    struct stat status {};
    return ::stat(file.c_str(), &status) == 0 ? status.st_ino : 0;
}

class FontAtlasCache : public ::testing::Test {
protected:
    // The empty cache path makes this a plain bake. It runs once per suite, so tests must only
    // read the result.
    static void SetUpTestSuite() { baked = new Loaded(LoadFont({})); }
    static void TearDownTestSuite() {
        delete baked;
        baked = nullptr;
    }

    // The same pictures in the same places, and the same metrics, as a bake without a cache.
    static void ExpectAsBaked(const Loaded& loaded) {
        ASSERT_NE(loaded.font, nullptr);
        // Compared inside EXPECT_TRUE, so a mismatch does not print the pixels of two 1024 by 1024
        // atlases.
        EXPECT_TRUE(loaded.atlas->Pixels() == baked->atlas->Pixels());
        // A sample of cases: a capital, a letter with a descender, a space, an accented letter and
        // an arrow from outside Latin text.
        for (const char32_t c : {U'A', U'g', U' ', U'\u00e9', U'\u2192'}) {
            const app::Glyph& glyph = loaded.font->Find(c);
            const app::Glyph& expected = baked->font->Find(c);
            EXPECT_EQ(glyph.index, expected.index);
            EXPECT_EQ(glyph.advance, expected.advance);
            EXPECT_EQ(glyph.offset, expected.offset);
            EXPECT_EQ(glyph.size, expected.size);
            EXPECT_EQ(glyph.region.topLeft, expected.region.topLeft);
        }
    }

    static inline Loaded* baked = nullptr;
    test_support::TempFolder folder;
    std::filesystem::path cache = folder / app::FontAtlasCacheName;
};

TEST_F(FontAtlasCache, TheFirstLoadWritesItAndTheNextReadsIt) {
    ExpectAsBaked(LoadFont(cache));
    ASSERT_TRUE(std::filesystem::exists(cache));
    const ino_t written = Inode(cache);

    ExpectAsBaked(LoadFont(cache));
    EXPECT_EQ(Inode(cache), written) << "a cache that fits is read, not rewritten";
}

TEST_F(FontAtlasCache, AFolderThatDoesNotExistYetIsMadeForIt) {
    // The data folder of a first run, not made by anything before the font.
    const std::filesystem::path inNewFolder = folder / "not" / "yet" / app::FontAtlasCacheName;
    ExpectAsBaked(LoadFont(inNewFolder));
    EXPECT_TRUE(std::filesystem::exists(inNewFolder));

    // A file where the folder should be: the write says so instead of naming a temporary file.
    test_support::WriteFile(folder / "blocked", "a file");
    std::string error;
    // The parent path runs through a regular file, so no folder can be made there. The call fails
    // for that reason whatever the key and glyphs hold, and empty ones will do.
    EXPECT_FALSE(app::WriteFontAtlasCache(folder / "blocked" / "inner" / app::FontAtlasCacheName, {}, {}, error));
    EXPECT_NE(error.find("cannot make the folder"), std::string::npos) << error;
}

TEST_F(FontAtlasCache, ADamagedCacheIsBakedAgainAndReplaced) {
    LoadFont(cache);
    const std::string good = test_support::ReadFile(cache);
    std::string flipped = good;
    // XOR with 0x40 toggles one bit, so the byte is certain to differ from the original whatever
    // its value was, and the file keeps its length.
    flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x40);
    const struct {
        const char* what;
        std::string contents;
    } damages[] = {
        {"cut short", good.substr(0, good.size() / 2)},
        {"one byte changed", flipped},
        {"empty", ""},
        {"not a cache at all", "ISLEFONT and then nonsense"},
    };
    for (const auto& damage : damages) {
        test_support::WriteFile(cache, damage.contents);
        ExpectAsBaked(LoadFont(cache));
        // Byte equality with the first cache also requires baking to be repeatable: the same font
        // and settings must write the same file.
        EXPECT_TRUE(test_support::ReadFile(cache) == good) << damage.what;
    }
}

TEST_F(FontAtlasCache, ACacheMadeForAnotherFontOrOtherSettingsIsNotRead) {
    // The baseline key. Each entry in the table of changes below differs from it in one field
    // only, so a failure names the field that the reader did not compare.
    const app::FontBakeKey key{"/fonts/a.ttf", 1000, 42, 7, 9};
    // The first glyph is 2 by 2 and carries four field values; the second has no size and an empty
    // field, so the round trip covers a glyph without a picture.
    const std::vector<app::BakedGlyph> glyphs{{U'a', 3, 10.5f, 1, 12, 2, 2, {1, 2, 3, 4}},
                                              {U' ', 1, 5.0f, 0, 0, 0, 0, {}}};
    std::string error;
    ASSERT_TRUE(app::WriteFontAtlasCache(cache, key, glyphs, error)) << error;
    const auto read = app::ReadFontAtlasCache(cache, key);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 2u);
    EXPECT_EQ((*read)[0].field, glyphs[0].field);
    EXPECT_EQ((*read)[0].advance, 10.5f);

    const struct {
        const char* change;
        app::FontBakeKey key;
    } changes[] = {
        {"path", {"/fonts/b.ttf", 1000, 42, 7, 9}},     {"size", {"/fonts/a.ttf", 1001, 42, 7, 9}},
        {"modified", {"/fonts/a.ttf", 1000, 43, 7, 9}}, {"bytes", {"/fonts/a.ttf", 1000, 42, 8, 9}},
        {"settings", {"/fonts/a.ttf", 1000, 42, 7, 10}},
    };
    for (const auto& change : changes) {
        EXPECT_FALSE(app::ReadFontAtlasCache(cache, change.key)) << change.change;
    }
}

TEST_F(FontAtlasCache, ATouchedFontFileIsBakedAgain) {
    const std::filesystem::path font = folder / "font.ttf";
    std::filesystem::copy_file(app::DefaultFontPath, font);
    LoadFont(cache, font);
    const ino_t first = Inode(cache);
    // Only the modification time moves, by five seconds; the bytes stay the same. Working on a
    // copy leaves the default font file untouched.
    std::filesystem::last_write_time(font, std::filesystem::last_write_time(font) + std::chrono::seconds(5));
    LoadFont(cache, font);
    EXPECT_NE(Inode(cache), first);
}

} // namespace
