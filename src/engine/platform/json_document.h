#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <simdjson.h>

namespace engine {

// A JSON text checked whole before anything is read from it: its grammar, its UTF-8 and every number,
// without recursion, so no text can exhaust the stack. Refused besides: a number that fits neither a
// 64-bit whole number nor a double, and nesting deeper than MaxDepth, which no file of the game comes
// near. Errors are values; nothing here throws.
class JsonDocument {
public:
    static constexpr std::size_t MaxDepth = 64;
    // Spare capacity that lets a string be parsed where it lies instead of from a copy.
    static constexpr std::size_t Padding = simdjson::SIMDJSON_PADDING;

    // Parses in place when `text` has Padding bytes of spare capacity.
    explicit JsonDocument(const std::string& text);
    explicit JsonDocument(std::string_view text);

    JsonDocument(const JsonDocument&) = delete;
    JsonDocument& operator=(const JsonDocument&) = delete;

    [[nodiscard]] bool Parsed() const { return error.empty(); }
    // Why the text was refused; empty once parsed.
    [[nodiscard]] const std::string& Error() const { return error; }
    // The root value, when Parsed(); valid while the document lives.
    [[nodiscard]] simdjson::dom::element Root() const { return root; }

private:
    [[nodiscard]] bool Prepare(std::size_t size);
    void Keep(simdjson::simdjson_result<simdjson::dom::element> parsed);

    simdjson::dom::parser parser;
    simdjson::dom::element root;
    std::string error;
};

// "object", "array", "string", "number", "boolean" or "null".
[[nodiscard]] std::string_view JsonTypeName(simdjson::dom::element value);

} // namespace engine
