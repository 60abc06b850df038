#include "engine/platform/json_text_writer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstring>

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

bool IsUtf8(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            ++at;
            continue;
        }
        bool complete = false;
        at += Utf8SequenceAt(text, at, complete);
        if (!complete) {
            return false;
        }
    }
    return true;
}

// Any text, byte by byte: controls escaped, invalid sequences replaced.
bool AppendAnyText(std::string& out, std::string_view text) {
    bool valid = true;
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
    return valid;
}

// What the fast path must know of a text.
struct TextSurvey {
    std::size_t Escaped = 0; // quotes and backslashes
    bool Control = false;
    bool NonAscii = false;
};

TextSurvey Survey(std::string_view text) {
    // Blocks short enough for 32-bit and 8-bit partial results, which vectorise.
    constexpr std::size_t BlockSize = 4096;
    TextSurvey survey;
    unsigned char flags = 0;
    for (std::size_t block = 0; block < text.size(); block += BlockSize) {
        const std::size_t end = std::min(text.size(), block + BlockSize);
        std::uint32_t escaped = 0;
        unsigned char blockFlags = 0;
        for (std::size_t at = block; at < end; ++at) {
            const auto c = static_cast<unsigned char>(text[at]);
            escaped += static_cast<std::uint32_t>((c == '"') | (c == '\\'));
            blockFlags |= static_cast<unsigned char>(static_cast<unsigned char>(c < 0x20) | (c & 0x80));
        }
        survey.Escaped += escaped;
        flags |= blockFlags;
    }
    survey.Control = (flags & 1) != 0;
    survey.NonAscii = (flags & 0x80) != 0;
    return survey;
}

// Bytes past the end of the copy that CopyEscapingQuotes may scribble on: it stores whole words.
constexpr std::size_t WordSlack = 8;

// 0x80 in each byte of `word` that is a quote or a backslash, 0 in every other byte.
std::uint64_t QuoteOrBackslashBytes(std::uint64_t word) {
    constexpr std::uint64_t Ones = 0x0101010101010101;
    constexpr std::uint64_t Low7 = 0x7F7F7F7F7F7F7F7F;
    const auto zeroBytes = [](std::uint64_t v) { return ~(((v & Low7) + Low7) | v | Low7); };
    return zeroBytes(word ^ (Ones * '"')) | zeroBytes(word ^ (Ones * '\\'));
}

// Copies `text` to `at` with a backslash before each quote and backslash, and returns the end of the
// copy; `at` needs room for the escaped text and WordSlack bytes more. Eight bytes at a time: most words
// of a record hold one quote or none.
char* CopyEscapingQuotes(char* at, std::string_view text) {
    const char* from = text.data();
    const char* const end = from + text.size();
    if constexpr (std::endian::native == std::endian::little) {
        for (; end - from >= 8; from += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, from, sizeof word);
            std::size_t done = 0;
            for (std::uint64_t special = QuoteOrBackslashBytes(word); special != 0; special &= special - 1) {
                const auto quote = static_cast<std::size_t>(std::countr_zero(special)) / 8;
                const std::uint64_t rest = word >> (8 * done);
                std::memcpy(at, &rest, sizeof rest);
                at += quote - done;
                *at++ = '\\';
                *at++ = from[quote];
                done = quote + 1;
            }
            if (done < 8) {
                const std::uint64_t rest = word >> (8 * done);
                std::memcpy(at, &rest, sizeof rest);
                at += 8 - done;
            }
        }
    }
    for (; from < end; ++from) {
        *at = '\\';
        at += static_cast<std::size_t>(*from == '"') + static_cast<std::size_t>(*from == '\\');
        *at++ = *from;
    }
    return at;
}

} // namespace

bool AppendJsonString(std::string& out, std::string_view text) {
    // The usual text, valid UTF-8 without controls, takes a fast path: one survey the compiler turns into
    // vector code, then a copy that escapes quotes and backslashes without branching. A saved record
    // stored inside prefs.json is such a text, with a quote every few bytes.
    const TextSurvey survey = Survey(text);
    if (survey.Control || (survey.NonAscii && !IsUtf8(text))) {
        out += '"';
        const bool valid = AppendAnyText(out, text);
        out += '"';
        return valid;
    }
    const std::size_t start = out.size();
    const std::size_t length = text.size() + survey.Escaped + 2;
    out.resize(start + length + WordSlack);
    char* at = out.data() + start;
    *at++ = '"';
    at = CopyEscapingQuotes(at, text);
    *at = '"';
    out.resize(start + length);
    return true;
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
