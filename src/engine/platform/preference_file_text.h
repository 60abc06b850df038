#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// What the preference store keeps: text and whole-number values under text keys, in key order.
using PreferenceValues = std::map<std::string, std::variant<std::string, int>, std::less<>>;

// The text of prefs.json: a JSON object from key to value, indented with one key per line in key order
// so that a player can read and mend it. `allValid` turns false when a key or text was not UTF-8; its bad
// bytes are then written as U+FFFD.
[[nodiscard]] std::string PreferenceFileText(const PreferenceValues& values, bool& allValid);

// A value of a type the store never writes, left out of the values read.
struct DroppedPreference {
    std::string Key;
    std::string Json; // the value's own JSON text, so the caller can keep it
    std::string_view Kind; // what it is, for the log: "a fraction", "array" ...
};

// Reads a prefs.json text into `values`, keeping a repeated key's last value. Returns false with `reason`
// set, reading nothing, when the text is not a JSON object or not one the store can read (see
// JsonDocument). Values of a type the store never writes (arrays, objects, fractions, booleans, null,
// whole numbers outside int) are left out of `values` and listed in `dropped`. Parses in place when
// `text` has JsonDocument::Padding bytes of spare capacity.
[[nodiscard]] bool ReadPreferenceFileText(const std::string& text, PreferenceValues& values,
                                          std::vector<DroppedPreference>& dropped, std::string& reason);

} // namespace engine
