/*
 * Scans the source once, keeping a stack of open colours and the start of the plain text not yet
 * written out. Each accepted tag first flushes that text in the current colour, then pushes or
 * pops a colour. Append reuses the caller's runs from the front, and the leftovers are cut off at
 * the end.
 */
#include "engine/ui/rich_text.h"

#include <array>

namespace engine {

namespace {

constexpr std::string_view kOpenPrefix = "<color=";
constexpr std::string_view kClose = "</color>";

struct NamedColor {
    std::string_view name;
    unsigned rgb;
};

// The HTML colour names people write in labels.
constexpr std::array<NamedColor, 21> kNamedColors{{
    {"aqua", 0x00FFFF},   {"black", 0x000000},  {"blue", 0x0000FF},    {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},   {"fuchsia", 0xFF00FF}, {"gray", 0x808080},   {"green", 0x008000},
    {"grey", 0x808080},   {"lime", 0x00FF00},   {"magenta", 0xFF00FF}, {"maroon", 0x800000},
    {"navy", 0x000080},   {"olive", 0x808000},  {"orange", 0xFFA500},  {"purple", 0x800080},
    {"red", 0xFF0000},    {"silver", 0xC0C0C0}, {"teal", 0x008080},    {"white", 0xFFFFFF},
    {"yellow", 0xFFFF00},
}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

float Channel(unsigned value, int shift) { return static_cast<float>((value >> shift) & 0xFFu) / 255.0f; }

std::optional<Color> ParseHex(std::string_view digits) {
    // Eight hex digits fill 32 bits exactly, so the length check also keeps the value from
    // overflowing.
    if (digits.size() != 6 && digits.size() != 8) {
        return std::nullopt;
    }
    unsigned value = 0;
    for (char c : digits) {
        const int digit = HexDigit(c);
        if (digit < 0) {
            return std::nullopt;
        }
        value = value * 16u + static_cast<unsigned>(digit);
    }
    if (digits.size() == 6) {
        // Six digits get full alpha, so both forms read as RGBA: FF8000 becomes FF8000FF, giving
        // red 1, green 128/255, blue 0 and alpha 1.
        value = value << 8 | 0xFFu;
    }
    return Color{Channel(value, 24), Channel(value, 16), Channel(value, 8), Channel(value, 0)};
}

// Appends text in a colour after the first `used` runs, joining it to the last of them when the colour
// is the same, else writing over the next run kept from before.
void Append(std::vector<TextRun>& runs, std::size_t& used, std::string_view text, const std::optional<Color>& color) {
    if (text.empty()) {
        return;
    }
    // The last run is at used - 1, not at the back of the vector, which may still hold runs from
    // an earlier call. Two runs without a colour also count as equal.
    if (used > 0 && runs[used - 1].color == color) {
        runs[used - 1].text.append(text);
        return;
    }
    if (used == runs.size()) {
        runs.emplace_back();
    }
    runs[used].text.assign(text);
    runs[used].color = color;
    ++used;
}

} // namespace

// Names must match exactly, in lower case, while hex digits may be in either case. An empty value
// gives no colour.
std::optional<Color> ParseRichTextColor(std::string_view value) {
    if (!value.empty() && value.front() == '#') {
        return ParseHex(value.substr(1));
    }
    for (const NamedColor& named : kNamedColors) {
        if (named.name == value) {
            return Color{Channel(named.rgb, 16), Channel(named.rgb, 8), Channel(named.rgb, 0), 1.0f};
        }
    }
    return std::nullopt;
}

void ParseRichText(std::string_view source, std::vector<TextRun>& runs) {
    std::size_t used = 0;
    std::vector<Color> open;
    auto current = [&open]() { return open.empty() ? std::optional<Color>() : std::optional<Color>(open.back()); };
    std::size_t plainStart = 0;
    std::size_t i = 0;
    // Plain text up to `i` goes out before a tag takes effect.
    auto flush = [&]() { Append(runs, used, source.substr(plainStart, i - plainStart), current()); };
    while (i < source.size()) {
        const std::string_view rest = source.substr(i);
        if (rest.starts_with(kClose) && !open.empty()) {
            flush();
            open.pop_back();
            i += kClose.size();
            plainStart = i;
            continue;
        }
        if (rest.starts_with(kOpenPrefix)) {
            // Stopping at '<' as well keeps a broken tag from swallowing the next one: in
            // "<color=<color=red>" the first seven characters stay plain and the second tag still
            // works.
            const std::size_t end = rest.find_first_of("<>", kOpenPrefix.size());
            if (end != std::string_view::npos && rest[end] == '>') {
                if (const auto color = ParseRichTextColor(rest.substr(kOpenPrefix.size(), end - kOpenPrefix.size()))) {
                    flush();
                    open.push_back(*color);
                    // end counts from the start of the tag. In "a<color=red>b" the tag starts at 1
                    // and end is 10, so i becomes 12, the index of "b".
                    i += end + 1;
                    plainStart = i;
                    continue;
                }
            }
        }
        // A rejected tag also lands here; plainStart stays put, so its characters go out with the
        // surrounding text.
        ++i;
    }
    // Writes the text after the last tag, in the colour of any tag still open.
    flush();
    runs.resize(used);
}

} // namespace engine
