#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Appends JSON values to a text the caller owns and reuses, spelled exactly as the game's files have always
// been spelled, so a record written again is the same bytes: compact, no escapes beyond those JSON needs.

// Escapes `"`, `\` and control characters (\b \t \n \f \r, else \u00xx); other characters are kept as they
// are. Returns false when `text` is not valid UTF-8: each invalid sequence is then written as U+FFFD, so one
// bad byte never costs the rest of the text.
[[nodiscard]] bool AppendJsonString(std::string& out, std::string_view text);

void AppendJsonNumber(std::string& out, std::int64_t number);

// The digits that read back as this very double, with a ".0" on whole values ("2.0", "1e+20"). Infinities
// and NaN have no JSON form and are written as null.
void AppendJsonNumber(std::string& out, double number);

} // namespace engine
