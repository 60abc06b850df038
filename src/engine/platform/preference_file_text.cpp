/*
 * Turns the preference map into the text of prefs.json and back. Writing walks the map once into a
 * buffer sized beforehand; reading has JsonDocument check the whole text first, then sorts each
 * entry into `values` or `dropped`. The reader accepts JSON the writer never produces, and reports
 * such values instead of failing.
 */
#include "engine/platform/preference_file_text.h"

#include <climits>
#include <cstddef>
#include <cstdint>

#include "engine/platform/json_document.h"
#include "engine/platform/json_text_writer.h"

namespace engine {

std::string PreferenceFileText(const PreferenceValues& values, bool& allValid) {
    // Four bytes are "{" and "\n}\n"; the 32 for each entry cover separator, quotes, colon and a
    // number of up to 11 characters.
    std::size_t size = 4;
    for (const auto& [key, value] : values) {
        const std::string* text = std::get_if<std::string>(&value);
        // Room for the usual escapes: a saved record spends about one byte in five on its quotes.
        size += key.size() + 32 + (text != nullptr ? text->size() + text->size() / 4 : 0);
    }
    std::string out;
    out.reserve(size);
    out += '{';
    std::string_view separator = "\n  ";
    for (const auto& [key, value] : values) {
        out += separator;
        separator = ",\n  ";
        // The call stands left of && so that the key is still written once `allValid` is false.
        allValid = AppendJsonString(out, key) && allValid;
        out += ": ";
        if (const std::string* text = std::get_if<std::string>(&value)) {
            allValid = AppendJsonString(out, *text) && allValid;
        } else {
            // An int converts equally well to both AppendJsonNumber overloads, so the type is
            // spelled out.
            AppendJsonNumber(out, std::int64_t{std::get<int>(value)});
        }
    }
    out += values.empty() ? "}\n" : "\n}\n";
    return out;
}

bool ReadPreferenceFileText(const std::string& text, PreferenceValues& values,
                            std::vector<DroppedPreference>& dropped, std::string& reason) {
    const JsonDocument document(text);
    if (!document.Parsed()) {
        reason = "not JSON: " + document.Error();
        return false;
    }
    simdjson::dom::object root;
    if (document.Root().get_object().get(root) != simdjson::SUCCESS) {
        reason = "not a JSON object but " + std::string(JsonTypeName(document.Root()));
        return false;
    }
    for (const simdjson::dom::key_value_pair entry : root) {
        std::string_view string;
        if (entry.value.get_string().get(string) == simdjson::SUCCESS) {
            values.insert_or_assign(std::string(entry.key), std::string(string));
            continue;
        }
        std::int64_t number = 0;
        // 2.0 is a double and fails get_int64; 2147483648 passes it but exceeds INT_MAX. Both end
        // up dropped.
        if (entry.value.get_int64().get(number) == simdjson::SUCCESS && number >= INT_MIN && number <= INT_MAX) {
            values.insert_or_assign(std::string(entry.key), static_cast<int>(number));
            continue;
        }
        // The last value of a repeated key counts even when it is dropped: {"a":1,"a":[]} leaves
        // no "a" in `values`.
        if (const auto earlier = values.find(entry.key); earlier != values.end()) {
            values.erase(earlier);
        }
        // is_number is true for doubles too, so is_double has to be asked first.
        const std::string_view kind = entry.value.is_double()   ? "a fraction"
                                      : entry.value.is_number() ? "a whole number out of range"
                                                                : JsonTypeName(entry.value);
        dropped.push_back({std::string(entry.key), simdjson::minify(entry.value), kind});
    }
    return true;
}

} // namespace engine
