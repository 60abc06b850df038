#include "engine/platform/json_text_writer.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>

// The float printer the game's files were first written with. Its Grisu2 digits differ from the shortest
// ones (std::to_chars) for about 2% of floats, so it stays, to keep the saved text the same bytes.
#include <nlohmann/detail/conversions/to_chars.hpp>
#include <nlohmann/detail/macro_unscope.hpp>

namespace engine {

namespace {

constexpr std::string_view Replacement = "\xEF\xBF\xBD";

// Bytes that may follow `lead` as its second byte in well-formed UTF-8, and how many bytes its sequence
// has in all; a length of 0 marks a byte that cannot start a sequence.
struct Utf8Lead {
    unsigned char SecondLow = 0x80;
    unsigned char SecondHigh = 0xBF;
    std::size_t Length = 0;
};

constexpr Utf8Lead LeadOf(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) {
        return {0x80, 0xBF, 2};
    }
    if (lead == 0xE0) {
        return {0xA0, 0xBF, 3}; // no overlong forms
    }
    if (lead == 0xED) {
        return {0x80, 0x9F, 3}; // no surrogates
    }
    if (lead >= 0xE1 && lead <= 0xEF) {
        return {0x80, 0xBF, 3};
    }
    if (lead == 0xF0) {
        return {0x90, 0xBF, 4}; // no overlong forms
    }
    if (lead == 0xF4) {
        return {0x80, 0x8F, 4}; // nothing beyond U+10FFFF
    }
    if (lead >= 0xF1 && lead <= 0xF3) {
        return {0x80, 0xBF, 4};
    }
    return {};
}

// How many bytes from `at` belong to a well-formed multi-byte sequence (`complete` set), or to the longest
// start of one that breaks off; that start, at least one byte, is what one U+FFFD replaces.
std::size_t Utf8SequenceAt(std::string_view text, std::size_t at, bool& complete) {
    const Utf8Lead lead = LeadOf(static_cast<unsigned char>(text[at]));
    complete = false;
    if (lead.Length == 0) {
        return 1;
    }
    std::size_t length = 1;
    for (; length < lead.Length && at + length < text.size(); ++length) {
        const auto byte = static_cast<unsigned char>(text[at + length]);
        const unsigned char low = length == 1 ? lead.SecondLow : 0x80;
        const unsigned char high = length == 1 ? lead.SecondHigh : 0xBF;
        if (byte < low || byte > high) {
            return length;
        }
    }
    complete = length == lead.Length;
    return length;
}

void AppendEscape(std::string& out, unsigned char c) {
    switch (c) {
    case '"': out += "\\\""; return;
    case '\\': out += "\\\\"; return;
    case '\b': out += "\\b"; return;
    case '\t': out += "\\t"; return;
    case '\n': out += "\\n"; return;
    case '\f': out += "\\f"; return;
    case '\r': out += "\\r"; return;
    default: break;
    }
    constexpr std::string_view Hex = "0123456789abcdef";
    out += "\\u00";
    out += Hex[c >> 4];
    out += Hex[c & 0xF];
}

} // namespace

bool AppendJsonString(std::string& out, std::string_view text) {
    bool valid = true;
    out += '"';
    // Runs of characters that need no escape are copied in one piece.
    std::size_t runStart = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto c = static_cast<unsigned char>(text[at]);
        if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
            ++at;
            continue;
        }
        if (c >= 0x80) {
            bool complete = false;
            const std::size_t length = Utf8SequenceAt(text, at, complete);
            if (!complete) {
                out.append(text, runStart, at - runStart);
                out += Replacement;
                valid = false;
                runStart = at + length;
            }
            at += length;
            continue;
        }
        out.append(text, runStart, at - runStart);
        AppendEscape(out, c);
        runStart = ++at;
    }
    out.append(text, runStart, at - runStart);
    out += '"';
    return valid;
}

void AppendJsonNumber(std::string& out, std::int64_t number) {
    std::array<char, 24> digits{};
    char* end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    out.append(digits.data(), end);
}

void AppendJsonNumber(std::string& out, double number) {
    if (!std::isfinite(number)) {
        out += "null";
        return;
    }
    std::array<char, 64> digits{};
    char* end = nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), number);
    out.append(digits.data(), end);
}

} // namespace engine
