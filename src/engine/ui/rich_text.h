#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace engine {

// A stretch of text in one colour; no colour means the text component's own.
struct TextRun {
    std::string text;
    std::optional<Color> color;

    bool operator==(const TextRun&) const = default;
};

// Splits rich text into coloured runs. Understood: <color=#RRGGBB>, <color=#RRGGBBAA> and
// <color=name> with an HTML colour name (red, green, blue ...), each closed by </color>; tags nest,
// and a tag left open colours the rest of the text. Anything else that looks like a tag, a malformed
// colour or a </color> with nothing open, is kept as plain text. Empty runs are dropped and
// neighbours of the same colour are joined. The runs already in `runs` are written over, so that a
// label set again and again keeps their storage.
void ParseRichText(std::string_view source, std::vector<TextRun>& runs);

// The colour a rich-text colour value names, if any.
[[nodiscard]] std::optional<Color> ParseRichTextColor(std::string_view value);

} // namespace engine
