/*
 * Saves baked glyphs to a file and reads them back only if they fit the wanted key. The layout is
 * a header (magic, version, key), the glyph count, the glyphs, and a checksum of all that precedes
 * it. Both directions build the header with the same Writer and PutKey, so the reader compares it
 * as bytes and never parses it. Numbers are stored in the machine's own byte order. A cache that
 * fails a check yields nothing, and the caller bakes again.
 */
#include "app/font_atlas_cache.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>

#include "engine/platform/atomic_file.h"

namespace app {

namespace {

constexpr char Magic[8] = {'I', 'S', 'L', 'E', 'F', 'O', 'N', 'T'};
// Raised whenever the layout below changes.
constexpr std::uint32_t FormatVersion = 1;
// More than any font the game bakes; a larger count is damage, not a font.
constexpr std::uint32_t MostGlyphs = 4096;
// Keeps a field read from a file to at most 512 × 512 = 262144 bytes.
constexpr int LargestField = 512;

// Put copies a value's raw bytes, so it suits plain numbers only. Structs are written field by
// field, which keeps their padding out of the file.
class Writer {
public:
    template <typename T>
    void Put(const T& value) {
        text.append(reinterpret_cast<const char*>(&value), sizeof(T));
    }
    void PutBytes(const void* bytes, std::size_t size) {
        if (size > 0) {
            text.append(static_cast<const char*>(bytes), size);
        }
    }
    std::string text;
};

// Reads fields in order; once a read runs past the end, every later one fails too.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes(bytes) {}
    template <typename T>
    bool Get(T& value) {
        return GetBytes(&value, sizeof(T));
    }
    bool GetBytes(void* target, std::size_t size) {
        // `position` never passes the end, so the subtraction cannot wrap, whereas position + size
        // might overflow.
        if (failed || bytes.size() - position < size) {
            failed = true;
            return false;
        }
        if (size == 0) {
            return true; // a glyph without a picture: its empty field has no storage to copy into
        }
        std::memcpy(target, bytes.data() + position, size);
        position += size;
        return true;
    }
    [[nodiscard]] bool AtEnd() const { return !failed && position == bytes.size(); }

private:
    std::string_view bytes;
    std::size_t position = 0;
    bool failed = false;
};

// The path is the one part of varying length, so its length goes before it.
void PutKey(Writer& out, const FontBakeKey& key) {
    out.Put(key.fontSize);
    out.Put(key.fontModified);
    out.Put(key.fontHash);
    out.Put(key.settingsHash);
    out.Put(static_cast<std::uint32_t>(key.fontPath.size()));
    out.PutBytes(key.fontPath.data(), key.fontPath.size());
}

// The order and types of these reads must match the writes in WriteFontAtlasCache; a change to
// either needs a new FormatVersion.
bool ReadGlyph(Reader& in, BakedGlyph& glyph) {
    std::uint32_t codepoint = 0;
    if (!in.Get(codepoint) || !in.Get(glyph.index) || !in.Get(glyph.advance) || !in.Get(glyph.left) ||
        !in.Get(glyph.top) || !in.Get(glyph.width) || !in.Get(glyph.height)) {
        return false;
    }
    glyph.codepoint = codepoint;
    // Checked before the resize: a negative size would turn into a huge one when cast.
    if (glyph.width < 0 || glyph.height < 0 || glyph.width > LargestField || glyph.height > LargestField) {
        return false;
    }
    glyph.field.resize(static_cast<std::size_t>(glyph.width) * static_cast<std::size_t>(glyph.height));
    return in.GetBytes(glyph.field.data(), glyph.field.size());
}

} // namespace

// Passing one hash as the seed of the next gives the same result as hashing both blocks joined
// together. With a size of 0 the seed comes back unchanged.
std::uint64_t HashBytes(const void* bytes, std::size_t size, std::uint64_t seed) {
    std::uint64_t hash = seed;
    const auto* data = static_cast<const unsigned char*>(bytes);
    for (std::size_t k = 0; k < size; ++k) {
        hash = (hash ^ data[k]) * 1099511628211ull;
    }
    return hash;
}

std::optional<std::vector<BakedGlyph>> ReadFontAtlasCache(const std::filesystem::path& file,
                                                          const FontBakeKey& key) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        return std::nullopt;
    }
    const std::string bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    std::uint64_t checksum = 0;
    // A shorter file would make the subtraction below wrap around.
    if (bytes.size() < sizeof(checksum)) {
        return std::nullopt;
    }
    const std::string_view body(bytes.data(), bytes.size() - sizeof(checksum));
    std::memcpy(&checksum, bytes.data() + body.size(), sizeof(checksum));
    if (checksum != HashBytes(body.data(), body.size())) {
        return std::nullopt;
    }
    Writer expected;
    expected.PutBytes(Magic, sizeof(Magic));
    expected.Put(FormatVersion);
    PutKey(expected, key);
    // One comparison covers magic, version and key. If the body is shorter than the header, substr
    // returns what there is and the comparison fails.
    if (body.substr(0, expected.text.size()) != expected.text) {
        return std::nullopt;
    }
    Reader in(body.substr(expected.text.size()));
    std::uint32_t count = 0;
    // The count is limited before it sizes the vector.
    if (!in.Get(count) || count > MostGlyphs) {
        return std::nullopt;
    }
    std::vector<BakedGlyph> glyphs(count);
    for (BakedGlyph& glyph : glyphs) {
        if (!ReadGlyph(in, glyph)) {
            return std::nullopt;
        }
    }
    // Bytes left over after the last glyph mean that the count and the content disagree.
    if (!in.AtEnd()) {
        return std::nullopt;
    }
    return glyphs;
}

bool WriteFontAtlasCache(const std::filesystem::path& file, const FontBakeKey& key,
                         const std::vector<BakedGlyph>& glyphs, std::string& error) {
    Writer out;
    out.PutBytes(Magic, sizeof(Magic));
    out.Put(FormatVersion);
    PutKey(out, key);
    out.Put(static_cast<std::uint32_t>(glyphs.size()));
    for (const BakedGlyph& glyph : glyphs) {
        out.Put(static_cast<std::uint32_t>(glyph.codepoint));
        out.Put(glyph.index);
        out.Put(glyph.advance);
        out.Put(glyph.left);
        out.Put(glyph.top);
        out.Put(glyph.width);
        out.Put(glyph.height);
        out.PutBytes(glyph.field.data(), glyph.field.size());
    }
    // The hash is computed before Put appends it, so it covers everything but itself, as the
    // reader expects.
    out.Put(HashBytes(out.text.data(), out.text.size()));
    // On a first run nothing has made the data folder yet, and the temporary file goes beside the cache.
    if (const std::filesystem::path folder = file.parent_path(); !folder.empty()) {
        std::error_code folderError;
        // A folder that already exists is not an error here.
        std::filesystem::create_directories(folder, folderError);
        if (folderError) {
            error = "cannot make the folder " + folder.string() + ": " + folderError.message();
            return false;
        }
    }
    const engine::AtomicWriteResult written = engine::WriteFileAtomically(file, out.text);
    if (!written) {
        error = written.error;
    }
    return written.ok;
}

} // namespace app
