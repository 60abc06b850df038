#pragma once

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "game/design/item_info.h"
#include "game/design/item_list.h"

// The reading kit shared by the design data loaders: typed fields with errors that name the file, the
// entry and the field. Include it only in loader sources; nlohmann/json is slow to compile.
namespace content::design_reading {


using Json = nlohmann::json;
using Errors = std::vector<std::string>;

// Built by appending: GCC 12 at -O3 reports a false overlap for "\"" + text + "\"".
inline std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    quoted += text;
    quoted += '"';
    return quoted;
}

inline std::string FieldLabel(std::string_view label, std::string_view field) {
    return std::string(label) + ": field " + Quoted(field);
}

inline std::string FieldError(std::string_view label, std::string_view field, std::string_view problem) {
    return FieldLabel(label, field) + ": " + std::string(problem);
}

inline std::string FormatNumber(float number) {
    std::ostringstream text;
    text << number;
    return text.str();
}

// Each converter returns nullptr when the value fits, else what was expected instead.
inline const char* Convert(const Json& value, std::string& out) {
    if (!value.is_string()) {
        return "expected text";
    }
    out = value.get<std::string>();
    return nullptr;
}

inline const char* Convert(const Json& value, bool& out) {
    if (!value.is_boolean()) {
        return "expected true or false";
    }
    out = value.get<bool>();
    return nullptr;
}

inline const char* Convert(const Json& value, float& out) {
    if (!value.is_number()) {
        return "expected a number";
    }
    const double number = value.get<double>();
    // Converting a double beyond the float range is undefined, and an infinite figure is a typo.
    if (!std::isfinite(number) || std::fabs(number) > static_cast<double>(FLT_MAX)) {
        return "expected a number within the 32-bit float range";
    }
    out = static_cast<float>(number);
    return nullptr;
}

inline const char* Convert(const Json& value, std::int32_t& out) {
    if (!value.is_number_integer()) {
        return "expected a whole number";
    }
    constexpr auto low = std::numeric_limits<std::int32_t>::min();
    constexpr auto high = std::numeric_limits<std::int32_t>::max();
    const bool fits = value.is_number_unsigned()
                          ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(high)
                          : value.get<std::int64_t>() >= low && value.get<std::int64_t>() <= high;
    if (!fits) {
        return "expected a whole number within the 32-bit range";
    }
    out = static_cast<std::int32_t>(value.get<std::int64_t>());
    return nullptr;
}

// Reads the fields of one entry. Every problem becomes an error that names the entry and the
// field; the fields asked for are remembered so that the others can be reported as unknown.
class EntryReader {
public:
    EntryReader(const Json& entry, std::string label, Errors& errors)
        : entry(entry), label(std::move(label)), errors(errors) {}

    [[nodiscard]] const std::string& Label() const { return label; }
    [[nodiscard]] bool HasFailed() const { return failed; }
    // For an error reported by a list inside the entry, which carries its own label.
    void MarkFailed() { failed = true; }

    void Fail(std::string_view field, std::string_view problem) {
        errors.push_back(FieldError(label, field, problem));
        failed = true;
    }

    // Leaves out untouched when the field is missing; true when it was present and fitted.
    template <typename T>
    bool Optional(std::string_view field, T& out) {
        const Json* value = Field(field);
        if (value == nullptr) {
            return false;
        }
        if (const char* problem = Convert(*value, out)) {
            Fail(field, problem);
            return false;
        }
        return true;
    }

    template <typename T>
    bool Required(std::string_view field, T& out) {
        if (Field(field) == nullptr) {
            Fail(field, "missing");
            return false;
        }
        return Optional(field, out);
    }

    // A required text that identifies something, so it may not be empty.
    std::optional<std::string> RequiredName(std::string_view field) {
        std::string name;
        if (!Required(field, name)) {
            return std::nullopt;
        }
        if (name.empty()) {
            Fail(field, "must not be empty");
            return std::nullopt;
        }
        return name;
    }

    // The entry's own name, which no earlier entry of its list may carry.
    template <typename Taken>
    std::optional<std::string> UniqueName(std::string_view field, std::string_view assetWord, Taken taken) {
        std::optional<std::string> name = RequiredName(field);
        if (name && taken(*name)) {
            Fail(field, "repeats the name of an earlier " + std::string(assetWord));
            return std::nullopt;
        }
        return name;
    }

    // A reference by name; nullptr when it is missing (an error if required) or names nothing.
    template <typename Find>
    auto Reference(std::string_view field, bool required, std::string_view assetWord, Find find)
        -> decltype(find(std::string_view{})) {
        std::string name;
        if (!(required ? Required(field, name) : Optional(field, name))) {
            return nullptr;
        }
        auto* found = find(name);
        if (found == nullptr) {
            Fail(field, "no " + std::string(assetWord) + " named " + Quoted(name));
        }
        return found;
    }

    // A required list of references by name, at least one; each name must find an asset.
    template <typename Find>
    auto ReferenceList(std::string_view field, std::string_view assetWord, Find find)
        -> std::vector<decltype(find(std::string_view{}))> {
        std::vector<decltype(find(std::string_view{}))> found;
        const Json* value = Field(field);
        if (value == nullptr) {
            Fail(field, "missing");
            return found;
        }
        const std::string expected = "expected a list of at least one " + std::string(assetWord) + " name";
        if (!value->is_array() || value->empty()) {
            Fail(field, expected);
            return found;
        }
        for (const Json& name : *value) {
            if (!name.is_string()) {
                Fail(field, expected);
                continue;
            }
            auto* asset = find(name.get<std::string>());
            if (asset == nullptr) {
                Fail(field, "no " + std::string(assetWord) + " named " + Quoted(name.get<std::string>()));
            } else {
                found.push_back(asset);
            }
        }
        return found;
    }

    // An optional number, which must be above `low` (or at least `low` when `orEqual`).
    void OptionalAtLeast(std::string_view field, float low, bool orEqual, float& out) {
        float read = out;
        if (!Optional(field, read)) {
            return;
        }
        if (read < low || (!orEqual && read == low)) {
            Fail(field, orEqual ? "must not be below " + FormatNumber(low) : "must be above " + FormatNumber(low));
            return;
        }
        out = read;
    }

    void WarnUnknownFields() const {
        for (const auto& [key, value] : entry.items()) {
            if (std::find(asked.begin(), asked.end(), key) == asked.end()) {
                engine::Log::Warning(label + ": unknown field " + Quoted(key) + " ignored");
            }
        }
    }

    // The raw value of a field, or nullptr when it is missing; a null value counts as missing.
    const Json* Field(std::string_view field) {
        if (std::find(asked.begin(), asked.end(), field) == asked.end()) {
            asked.emplace_back(field);
        }
        const auto found = entry.find(field);
        return found == entry.end() || found->is_null() ? nullptr : &*found;
    }

private:
    const Json& entry;
    std::string label;
    Errors& errors;
    std::vector<std::string> asked;
    bool failed = false;
};

// `items.json: item "Stone"`, or by position (`items.json: item #3`) while the name is unusable.
inline std::string NamedLabel(std::string_view prefix, const Json& entry, std::string_view nameField,
                              std::size_t index) {
    if (entry.is_object()) {
        const auto name = entry.find(nameField);
        if (name != entry.end() && name->is_string() && !name->get<std::string>().empty()) {
            return std::string(prefix) + " " + Quoted(name->get<std::string>());
        }
    }
    return std::string(prefix) + " #" + std::to_string(index + 1);
}

// Calls read for each object in a list, with a reader labelled label(entry, index).
template <typename Label, typename Read>
void ForEachEntry(const Json& list, std::string_view listLabel, Label label, Errors& errors, Read read) {
    if (!list.is_array()) {
        errors.push_back(std::string(listLabel) + ": expected a list");
        return;
    }
    for (std::size_t index = 0; index < list.size(); ++index) {
        const Json& entry = list[index];
        const std::string entryLabel = label(entry, index);
        if (!entry.is_object()) {
            errors.push_back(entryLabel + ": expected an object");
            continue;
        }
        EntryReader reader(entry, entryLabel, errors);
        read(reader, index);
        // After an error, fields of a misread entry would be reported as unknown for no reason.
        if (!reader.HasFailed()) {
            reader.WarnUnknownFields();
        }
    }
}

// One parsed file and the sections it may hold.
class DesignFile {
public:
    DesignFile(const std::filesystem::path& folder, std::string name, bool required,
               std::initializer_list<std::string_view> sections, Errors& errors)
        : name(std::move(name)), errors(errors) {
        const std::filesystem::path path = folder / this->name;
        std::error_code unreachable;
        if (!std::filesystem::exists(path, unreachable)) {
            if (required) {
                errors.push_back(this->name + ": missing from the content folder");
            }
            return;
        }
        std::ifstream stream(path, std::ios::binary);
        std::stringstream text;
        text << stream.rdbuf();
        if (!stream) {
            errors.push_back(this->name + ": cannot be read");
            return;
        }
        try {
            root = Json::parse(text.str());
        } catch (const Json::exception& error) {
            errors.push_back(this->name + ": not valid JSON: " + error.what());
            return;
        }
        if (!root.is_object()) {
            errors.push_back(this->name + ": expected an object of sections");
            root = nullptr;
            return;
        }
        for (const auto& [key, value] : root.items()) {
            if (std::find(sections.begin(), sections.end(), key) == sections.end()) {
                engine::Log::Warning(this->name + ": unknown section " + Quoted(key) + " ignored");
            }
        }
    }

    // Calls read for each entry of a section, labelled by its name field (`items.json: item "Stone"`);
    // a missing section holds no entries.
    template <typename Read>
    void ForEach(std::string_view section, std::string_view entryWord, std::string_view nameField, Read read) const {
        const std::string prefix = name + ": " + std::string(entryWord);
        ForEachLabelled(
            section, [&](const Json& entry, std::size_t index) { return NamedLabel(prefix, entry, nameField, index); },
            read);
    }

    // The same with each entry's label made by label(entry, index).
    template <typename Label, typename Read>
    void ForEachLabelled(std::string_view section, Label label, Read read) const {
        const auto list = root.is_object() ? root.find(section) : root.end();
        if (list == root.end() || list->is_null()) {
            return;
        }
        ForEachEntry(*list, name + ": section " + Quoted(section), label, errors, read);
    }

    [[nodiscard]] const std::string& Name() const { return name; }

    // Calls read for a section that is one object rather than a list; a missing one is an error.
    template <typename Read>
    void ReadObject(std::string_view section, Read read) const {
        const auto found = root.is_object() ? root.find(section) : root.end();
        if (found == root.end() || found->is_null()) {
            if (root.is_object()) {
                errors.push_back(name + ": section " + Quoted(section) + " missing");
            }
            return;
        }
        const std::string label = name + ": section " + Quoted(section);
        if (!found->is_object()) {
            errors.push_back(label + ": expected an object");
            return;
        }
        EntryReader reader(*found, label, errors);
        read(reader);
        if (!reader.HasFailed()) {
            reader.WarnUnknownFields();
        }
    }

    [[nodiscard]] bool IsRead() const { return root.is_object(); }

private:
    std::string name;
    Errors& errors;
    Json root;
};

// Reads a list of { "Item": an item's name, each item once; "Count": whole number above 0 } into out,
// in file order. False when any entry had an error.
inline bool LoadRequiredItems(const Json& list, const std::string& ownerLabel, const game::ItemList& items,
                              Errors& errors, std::vector<game::ItemInfo>& out) {
    const std::string listLabel = FieldLabel(ownerLabel, "RequiredItems");
    const auto label = [&](const Json&, std::size_t index) { return listLabel + ": item " + std::to_string(index + 1); };
    const std::size_t errorsBefore = errors.size();
    ForEachEntry(list, listLabel, label, errors, [&](EntryReader& reader, std::size_t) {
        const game::ItemType* item =
            reader.Reference("Item", true, "item", [&](std::string_view n) { return items.GetItem(n); });
        const bool repeated =
            std::any_of(out.begin(), out.end(), [&](const game::ItemInfo& info) { return info.Item == item; });
        if (item != nullptr && repeated) {
            reader.Fail("Item", "is listed already; an item may be wanted once");
        }
        std::int32_t count = 0;
        if (reader.Required("Count", count) && count <= 0) {
            reader.Fail("Count", "must be above 0");
        }
        if (!reader.HasFailed()) {
            out.emplace_back(item, count);
        }
    });
    return errors.size() == errorsBefore;
}

} // namespace content::design_reading
