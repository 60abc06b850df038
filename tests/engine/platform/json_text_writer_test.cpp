/*
 * Holds AppendJsonNumber and AppendJsonString to the exact bytes nlohmann::json writes for the
 * same value. Numbers, valid texts and invalid ones are each tried with hand-picked edge cases and
 * then with thousands of pseudo-random values from generators with fixed seeds. Both functions
 * append to a string the caller owns; the one for texts also returns whether its input was valid
 * UTF-8.
 */
#include "engine/platform/json_text_writer.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using engine::AppendJsonNumber;
using engine::AppendJsonString;

// The game's files were first written by nlohmann::json; it is the reference for every byte.
std::string ReferenceText(const std::string& text) {
    // Compact output with non-ASCII characters left as they are; the replace handler writes U+FFFD
    // for invalid bytes, where the default one would throw.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

TEST(JsonTextWriterTest, NumbersAreSpelledAsTheFirstWriterSpelledThem) {
    std::vector<double> values = {0.0, -0.0, 1.0, 0.1, 1e-5, 1e-4, 9.999e-5, 1e15, 1e16, 1e17, 123456789.0,
                                  1.0 / 3.0, std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min()};
    for (const float value : {0.1f, 1e-5f, 1e15f, 1e16f, std::numeric_limits<float>::max(),
                              std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min()}) {
        // Widening to double keeps the float's exact value, so 0.1f has to be spelled
        // 0.10000000149011612 and not 0.1.
        values.push_back(value);
    }
    std::mt19937 random(20261225);
    std::uniform_real_distribution<float> worldCoordinate(-2000.0f, 2000.0f);
    for (int i = 0; i < 20'000; ++i) {
        // Every exponent and sign of float, and the range positions live in.
        values.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(random())));
        values.push_back(worldCoordinate(random));
    }
    for (int i = 0; i < 5'000; ++i) {
        // Two 32-bit draws fill one 64-bit pattern. Infinities and NaN can turn up among such
        // patterns, and the reference spells them null.
        values.push_back(std::bit_cast<double>((std::uint64_t{random()} << 32) | random()));
    }

    for (const double value : values) {
        std::string text;
        AppendJsonNumber(text, value);
        // On failure the bits are printed too, since they identify the value exactly where rounded
        // decimal text might not.
        ASSERT_EQ(text, nlohmann::json(value).dump()) << std::bit_cast<std::uint64_t>(value);
    }
}

TEST(JsonTextWriterTest, NonFiniteNumbersAreNullAndWholeNumbersExact) {
    std::string text;
    AppendJsonNumber(text, std::numeric_limits<double>::infinity());
    text += ',';
    AppendJsonNumber(text, std::numeric_limits<double>::quiet_NaN());
    text += ',';
    // Whole numbers must not pass through double, which has 53 bits of precision: the maximum
    // below would come out as 9223372036854775808.
    AppendJsonNumber(text, std::numeric_limits<std::int64_t>::min());
    text += ',';
    AppendJsonNumber(text, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(text, "null,null,-9223372036854775808,9223372036854775807");
}

TEST(JsonTextWriterTest, TextsAreEscapedAsTheFirstWriterEscapedThem) {
    // The sample with a NUL is given its length, 6, because construction from a plain literal
    // would stop after "nul".
    for (const std::string& value :
         {std::string(), std::string("plain"), std::string(R"(quote " backslash \ slash /)"), std::string("\b\f\n\r\t"),
          std::string("\x01\x1f\x7f"), std::string("nul\0in", 6), std::string("\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"),
          std::string("\xF4\x8F\xBF\xBF")}) {
        SCOPED_TRACE(value);
        // Starting from a non-empty string catches a function that overwrites its output instead
        // of appending to it.
        std::string text = "[";
        EXPECT_TRUE(AppendJsonString(text, value));
        EXPECT_EQ(text, "[" + nlohmann::json(value).dump());
    }
    // Texts of every length up to a few words, quotes and backslashes anywhere in them.
    std::mt19937 random(11);
    constexpr std::string_view Alphabet = "ab\"\\/\xC3\xA9";
    for (int i = 0; i < 3'000; ++i) {
        std::string value;
        for (std::size_t length = random() % 40; value.size() < length;) {
            // The alphabet has seven bytes but six choices: 0 to 4 pick one ASCII character, and 5
            // takes the last two bytes together, so no character is ever split. The length drawn
            // is therefore a minimum that a final two-byte character can pass by one.
            const std::size_t pick = random() % (Alphabet.size() - 1);
            value += pick < 5 ? Alphabet.substr(pick, 1) : Alphabet.substr(5, 2);
        }
        std::string text = "[";
        ASSERT_TRUE(AppendJsonString(text, value)) << value;
        ASSERT_EQ(text, "[" + nlohmann::json(value).dump()) << value;
    }
}

TEST(JsonTextWriterTest, InvalidUtf8IsReplacedAsTheFirstWriterReplacedIt) {
    // Stray and impossible bytes, overlong forms, surrogates, values above U+10FFFF and sequences
    // cut short. One literal is split before "a" because the compiler would read that letter as
    // another hex digit. The last sample ends in a quote, which still has to be escaped after the
    // broken sequence.
    std::vector<std::string> values = {"\xFF", "\x80", "\xC0\x80", "\xC1\xBF", "\xE0\x80\x80", "\xE0\x9F\xBF",
                                       "\xED\xA0\x80", "\xF0\x80\x80\x80", "\xF4\x90\x80\x80", "\xF5\x80\x80\x80",
                                       "a\xE2\x82", "\xE2\x82" "a", "\xE2\x28\xA1", "\xF0\x9F\x98", "\xF0\x9F\x98\""};
    for (const std::string& value : values) {
        SCOPED_TRACE(value);
        std::string text;
        // False only reports that something was replaced; the output is complete all the same.
        EXPECT_FALSE(AppendJsonString(text, value));
        EXPECT_EQ(text, ReferenceText(value));
    }
    // Short strings mostly of bytes that start or continue multi-byte sequences.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pick(0, 255);
    for (int i = 0; i < 3'000; ++i) {
        std::string value;
        for (int length = 0; length < 10; ++length) {
            const int byte = pick(random);
            // A quarter of the draws stay ASCII and the rest land in 0x80 to 0xF7: 200 gives 200 %
            // 120 = 80, hence 0xD0.
            value += static_cast<char>(byte < 64 ? byte : 0x80 + byte % 0x78);
        }
        SCOPED_TRACE(value);
        bool referenceValid = true;
        // A random string may happen to be valid, so the expected answer comes from the strict
        // dump, which throws type_error on invalid UTF-8.
        try {
            (void)nlohmann::json(value).dump();
        } catch (const nlohmann::json::type_error&) {
            referenceValid = false;
        }
        std::string text;
        ASSERT_EQ(AppendJsonString(text, value), referenceValid);
        ASSERT_EQ(text, ReferenceText(value));
    }
}

} // namespace
