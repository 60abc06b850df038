/*
 * Parses JSON text with simdjson and keeps either the root element or an error message. Both
 * constructors first have Prepare size the parser and set the depth limit, and hand the result to
 * Keep only if that worked. The root refers to memory owned by the parser, so it must not be used
 * after the parser is gone.
 */
#include "engine/platform/json_document.h"

#include <utility>

namespace engine {

JsonDocument::JsonDocument(const std::string& text) {
    if (Prepare(text.size())) {
        Keep(parser.parse(text));
    }
}

JsonDocument::JsonDocument(std::string_view text) {
    if (Prepare(text.size())) {
        // The last argument lets simdjson copy the text into a padded buffer, as it reads past the
        // end and a string_view promises no spare bytes there.
        Keep(parser.parse(text.data(), text.size(), true));
    }
}

bool JsonDocument::Prepare(std::size_t size) {
    if (const simdjson::error_code code = parser.allocate(size, MaxDepth); code != simdjson::SUCCESS) {
        error = simdjson::error_message(code);
        return false;
    }
    return true;
}

void JsonDocument::Keep(simdjson::simdjson_result<simdjson::dom::element> parsed) {
    const simdjson::error_code code = std::move(parsed).get(root);
    // Worded here so that the message can name the limit.
    if (code == simdjson::DEPTH_ERROR) {
        error = "nested deeper than " + std::to_string(MaxDepth) + " levels";
    } else if (code != simdjson::SUCCESS) {
        error = simdjson::error_message(code);
    }
}

std::string_view JsonTypeName(simdjson::dom::element value) {
    switch (value.type()) {
    case simdjson::dom::element_type::OBJECT: return "object";
    case simdjson::dom::element_type::ARRAY: return "array";
    case simdjson::dom::element_type::STRING: return "string";
    // simdjson picks the type by value, 3 being INT64 and 3.5 DOUBLE, but JSON itself has just one
    // number type.
    case simdjson::dom::element_type::INT64:
    case simdjson::dom::element_type::UINT64:
    case simdjson::dom::element_type::DOUBLE: return "number";
    case simdjson::dom::element_type::BOOL: return "boolean";
    case simdjson::dom::element_type::NULL_VALUE: break;
    }
    return "null";
}

} // namespace engine
