#include "game/data/game_data_json.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/json_document.h"
#include "engine/platform/json_text_writer.h"

namespace game {

namespace {

using Element = simdjson::dom::element;

// One saved field: its key and where it lives in the record.
template <class Record, class Value>
struct Field {
    constexpr Field(std::string_view name, Value Record::*member) : Name(name), Member(member) {
        // Keys are plain identifiers: quoted as they are, they need no escaping.
        if (name.size() + 3 > quoted.size()) {
            throw "a saved field name is too long for its quoted form";
        }
        quoted[0] = '"';
        name.copy(quoted.data() + 1, name.size());
        quoted[name.size() + 1] = '"';
        quoted[name.size() + 2] = ':';
    }

    // `"Name":`, the key as the text has it, written in one piece.
    [[nodiscard]] constexpr std::string_view QuotedKey() const { return {quoted.data(), Name.size() + 3}; }

    std::string_view Name;
    Value Record::*Member;

private:
    std::array<char, 32> quoted{};
};

// The saved fields of each record, in the order they are written. Reading and writing both
// walk these lists, so a record's keys are spelled in one place only.
template <class Record>
struct SavedFields;

template <class T>
concept SavedRecord = requires { SavedFields<T>::List; };

template <>
struct SavedFields<glm::vec3> {
    static constexpr std::tuple List{Field{"x", &glm::vec3::x}, Field{"y", &glm::vec3::y}, Field{"z", &glm::vec3::z}};
};

template <>
struct SavedFields<ItemData> {
    static constexpr std::tuple List{Field{"ItemName", &ItemData::ItemName}, Field{"Count", &ItemData::Count}};
};

template <>
struct SavedFields<BagData> {
    static constexpr std::tuple List{Field{"Items", &BagData::Items}};
};

template <>
struct SavedFields<UpgradableValueData> {
    static constexpr std::tuple List{
        Field{"ValueName", &UpgradableValueData::ValueName},
        Field{"Level", &UpgradableValueData::Level},
    };
};

template <>
struct SavedFields<MissionData> {
    static constexpr std::tuple List{
        Field{"MissionIndex", &MissionData::MissionIndex},
        Field{"CompletedCount", &MissionData::CompletedCount},
    };
};

template <>
struct SavedFields<BuildingConstructionData> {
    static constexpr std::tuple List{
        Field{"Key", &BuildingConstructionData::Key},
        Field{"CollectedItems", &BuildingConstructionData::CollectedItems},
        Field{"State", &BuildingConstructionData::State},
    };
};

template <>
struct SavedFields<TileConstructionData> {
    static constexpr std::tuple List{
        Field{"Key", &TileConstructionData::Key},
        Field{"CollectedItems", &TileConstructionData::CollectedItems},
    };
};

template <>
struct SavedFields<WorkerData> {
    static constexpr std::tuple List{Field{"ItemData", &WorkerData::ItemData}, Field{"BuildKey", &WorkerData::BuildKey}};
};

template <>
struct SavedFields<StorageData> {
    static constexpr std::tuple List{Field{"ItemData", &StorageData::ItemData}, Field{"BuildKey", &StorageData::BuildKey}};
};

template <>
struct SavedFields<FactoryData> {
    static constexpr std::tuple List{
        Field{"BuildKey", &FactoryData::BuildKey},
        Field{"InItemCount", &FactoryData::InItemCount},
        Field{"OutItemCount", &FactoryData::OutItemCount},
        Field{"LastProductionTime", &FactoryData::LastProductionTime},
    };
};

template <>
struct SavedFields<ItemGeneratorData> {
    static constexpr std::tuple List{
        Field{"BuildKey", &ItemGeneratorData::BuildKey},
        Field{"Count", &ItemGeneratorData::Count},
        Field{"LastProductionTime", &ItemGeneratorData::LastProductionTime},
    };
};

template <>
struct SavedFields<PermanentItemData> {
    static constexpr std::tuple List{
        Field{"id", &PermanentItemData::id},
        Field{"ItemName", &PermanentItemData::ItemName},
        Field{"count", &PermanentItemData::count},
        Field{"Position", &PermanentItemData::Position},
    };
};

template <>
struct SavedFields<WorldData> {
    static constexpr std::tuple List{
        Field{"Mission", &WorldData::Mission},
        Field{"BuildingConstructionList", &WorldData::BuildingConstructionList},
        Field{"TileConstructionList", &WorldData::TileConstructionList},
        Field{"CompletedBuildingList", &WorldData::CompletedBuildingList},
        Field{"CompletedTileList", &WorldData::CompletedTileList},
        Field{"WorkerList", &WorldData::WorkerList},
        Field{"StorageList", &WorldData::StorageList},
        Field{"Factories", &WorldData::Factories},
        Field{"ItemGenerators", &WorldData::ItemGenerators},
        Field{"PermanentItems", &WorldData::PermanentItems},
        Field{"CharacterPosition", &WorldData::CharacterPosition},
        Field{"CurrentIslandIndex", &WorldData::CurrentIslandIndex},
    };
};

template <>
struct SavedFields<GameData> {
    static constexpr std::tuple List{
        Field{"Bag", &GameData::Bag},
        Field{"UpgradableValues", &GameData::UpgradableValues},
        Field{"WorldData", &GameData::WorldData},
    };
};

// ---- Writing ----

// About how long a value's text is: exact but for escapes and float digits, so that the text is allocated
// once instead of growing through a dozen copies.
constexpr std::size_t kFloatLength = 24;

std::size_t TextLength(const std::string& text) { return text.size() + 2; }
std::size_t TextLength(std::int64_t number) {
    std::size_t length = number < 0 ? 2 : 1;
    for (auto magnitude = static_cast<std::uint64_t>(number < 0 ? -(number + 1) : number); magnitude >= 10;
         magnitude /= 10) {
        ++length;
    }
    return length;
}
std::size_t TextLength(std::int32_t number) { return TextLength(std::int64_t{number}); }
std::size_t TextLength(float) { return kFloatLength; }
std::size_t TextLength(BuildingState) { return 1; }
template <class T>
std::size_t TextLength(const std::vector<T>& list);
template <SavedRecord R>
std::size_t TextLength(const R& record);

template <class T>
std::size_t TextLength(const std::vector<T>& list) {
    std::size_t length = 2 + list.size();
    for (const T& entry : list) {
        length += TextLength(entry);
    }
    return length;
}

template <SavedRecord R>
std::size_t TextLength(const R& record) {
    return std::apply(
        [&](const auto&... field) { return (2 + ... + (field.QuotedKey().size() + 1 + TextLength(record.*field.Member))); },
        SavedFields<R>::List);
}

// Writes straight from the record into one growing text, in field order.
class RecordWriter {
public:
    explicit RecordWriter(std::string& out) : out(out) {}

    // True when some text was not UTF-8 and went out with replacement characters.
    [[nodiscard]] bool ReplacedInvalidText() const { return replacedInvalidText; }

    void Write(const std::string& text) { replacedInvalidText |= !engine::AppendJsonString(out, text); }
    void Write(std::int32_t number) { engine::AppendJsonNumber(out, std::int64_t{number}); }
    void Write(std::int64_t number) { engine::AppendJsonNumber(out, number); }
    // Widening to double is exact and the double's digits read back as that double, so the float returns
    // bit for bit. Non-finite floats have no JSON form and come out as null.
    void Write(float number) { engine::AppendJsonNumber(out, static_cast<double>(number)); }
    void Write(BuildingState state) { Write(static_cast<std::int32_t>(state)); }

    template <class T>
    void Write(const std::vector<T>& list) {
        out += '[';
        for (std::size_t index = 0; index < list.size(); ++index) {
            if (index > 0) {
                out += ',';
            }
            Write(list[index]);
        }
        out += ']';
    }

    template <SavedRecord R>
    void Write(const R& record) {
        out += '{';
        bool first = true;
        std::apply([&](const auto&... field) { (WriteField(field.QuotedKey(), record.*field.Member, first), ...); },
                   SavedFields<R>::List);
        out += '}';
    }

private:
    template <class T>
    void WriteField(std::string_view quotedKey, const T& value, bool& first) {
        if (!first) {
            out += ',';
        }
        first = false;
        out += quotedKey;
        Write(value);
    }

    std::string& out;
    bool replacedInvalidText = false;
};

// ---- Reading ----

// Where a value sits in the record. Spelled out only when something is wrong with it, so a
// clean read builds no path strings.
struct Path {
    const Path* Parent = nullptr;
    std::string_view Key; // empty for a list entry
    std::size_t Index = 0;

    [[nodiscard]] std::string ToString() const {
        std::string text = Parent ? Parent->ToString() : std::string();
        if (Key.empty()) {
            text += '[';
            text += std::to_string(Index);
            text += ']';
        } else {
            if (Parent) {
                text += ".";
            }
            text += Key;
        }
        return text;
    }
};

template <class T>
constexpr std::string_view kExpected = "an object";
template <>
constexpr std::string_view kExpected<std::string> = "a text";
template <>
constexpr std::string_view kExpected<std::int32_t> = "a 32-bit whole number";
template <>
constexpr std::string_view kExpected<std::int64_t> = "a 64-bit whole number";
template <>
constexpr std::string_view kExpected<float> = "a number within 32-bit float range";
template <>
constexpr std::string_view kExpected<BuildingState> = "a building state from 0 to 3";
template <class T>
constexpr std::string_view kExpected<std::vector<T>> = "an array";

std::string Describe(Element value) {
    const std::string type(engine::JsonTypeName(value));
    if (value.is_object() || value.is_array() || value.is_null()) {
        return type;
    }
    constexpr std::size_t kShown = 40;
    std::string text = simdjson::minify(value);
    if (text.size() > kShown) {
        text = text.substr(0, kShown) + "...";
    }
    return type + " " + text;
}

// What reading left out of the record, as GameDataReadResult::Repaired tells it.
class ReadReport {
public:
    [[nodiscard]] bool Repaired() const { return repaired; }
    void Dropped() { repaired = true; }
    void WrongType(const Path& path, std::string_view expected, Element found, std::string_view outcome) {
        repaired = true;
        engine::Log::Warning("saved game: " + path.ToString() + " is not " + std::string(expected) + " (found " +
                             Describe(found) + "); " + std::string(outcome));
    }

private:
    bool repaired = false;
};

// Each reader fills `out` and returns true, or returns false and leaves `out` as it was.
// Fractions are never accepted as whole numbers: 3.0 in a count is as suspect as 3.5. A
// whole number beyond 64-bit signed range is never in range of a field either.
template <class Whole>
bool ReadWhole(Element value, Whole& out) {
    using Limits = std::numeric_limits<Whole>;
    std::int64_t number = 0;
    if (value.get_int64().get(number) != simdjson::SUCCESS || number < Limits::min() || number > Limits::max()) {
        return false;
    }
    out = static_cast<Whole>(number);
    return true;
}

bool Read(Element value, std::string& out, const Path&, ReadReport&) {
    std::string_view text;
    if (value.get_string().get(text) != simdjson::SUCCESS) {
        return false;
    }
    out.assign(text);
    return true;
}

bool Read(Element value, std::int32_t& out, const Path&, ReadReport&) { return ReadWhole(value, out); }
bool Read(Element value, std::int64_t& out, const Path&, ReadReport&) { return ReadWhole(value, out); }

bool Read(Element value, float& out, const Path&, ReadReport&) {
    double number = 0.0;
    if (value.get_double().get(number) != simdjson::SUCCESS) {
        return false;
    }
    // Narrowing a double beyond float range is undefined, so such a value is refused.
    if (!(std::abs(number) <= static_cast<double>(std::numeric_limits<float>::max()))) {
        return false;
    }
    out = static_cast<float>(number);
    return true;
}

// Code that switches over the state must never meet a value outside the enumeration.
bool Read(Element value, BuildingState& out, const Path&, ReadReport&) {
    std::int32_t number = 0;
    if (!ReadWhole(value, number) || number < static_cast<std::int32_t>(BuildingState::None) ||
        number > static_cast<std::int32_t>(BuildingState::Completed)) {
        return false;
    }
    out = static_cast<BuildingState>(number);
    return true;
}

template <class T>
bool Read(Element value, std::vector<T>& out, const Path& path, ReadReport& report);
template <SavedRecord R>
bool Read(Element value, R& out, const Path& path, ReadReport& report);

template <class T>
bool Read(Element value, std::vector<T>& out, const Path& path, ReadReport& report) {
    simdjson::dom::array array;
    if (value.get_array().get(array) != simdjson::SUCCESS) {
        return false;
    }
    out.reserve(out.size() + array.size());
    std::size_t index = 0;
    for (const Element entry : array) {
        const Path entryPath{&path, {}, index++};
        if (!Read(entry, out.emplace_back(), entryPath, report)) {
            out.pop_back();
            report.WrongType(entryPath, kExpected<T>, entry, "the entry is skipped");
        }
    }
    return true;
}

// The record as constructed, whose fields are the defaults a read falls back to.
template <SavedRecord R>
const R& Constructed() {
    static const R record{};
    return record;
}

// Reads `value` into the field `key` names, when it names one of `record`'s fields. `seen` has one bit
// per field: a repeated key starts again from the default, so its last value counts.
template <SavedRecord R>
bool ReadKnownField(std::string_view key, Element value, R& record, std::uint32_t& seen, const Path& parent,
                    ReadReport& report) {
    std::uint32_t bit = 1;
    const auto readIfNamed = [&](const auto& field) {
        const bool named = key == field.Name;
        if (named) {
            auto& out = record.*field.Member;
            if ((seen & bit) != 0) {
                out = Constructed<R>().*field.Member;
                report.Dropped();
            }
            seen |= bit;
            const Path path{&parent, field.Name};
            if (!Read(value, out, path, report)) {
                report.WrongType(path, kExpected<std::remove_cvref_t<decltype(out)>>, value, "the default is kept");
            }
        }
        bit <<= 1;
        return named;
    };
    return std::apply([&](const auto&... field) { return (readIfNamed(field) || ...); }, SavedFields<R>::List);
}

// Absent keys keep the field's constructed default; unknown ones are passed over.
template <SavedRecord R>
bool Read(Element value, R& out, const Path& path, ReadReport& report) {
    simdjson::dom::object object;
    if (value.get_object().get(object) != simdjson::SUCCESS) {
        return false;
    }
    static_assert(std::tuple_size_v<decltype(SavedFields<R>::List)> <= 32, "one bit per field in `seen`");
    std::uint32_t seen = 0;
    for (const simdjson::dom::key_value_pair field : object) {
        if (!ReadKnownField(field.key, field.value, out, seen, path, report)) {
            report.Dropped();
        }
    }
    return true;
}

} // namespace

std::string ToJson(const GameData& data) {
    std::string text;
    text.reserve(TextLength(data));
    RecordWriter writer(text);
    writer.Write(data);
    if (writer.ReplacedInvalidText()) {
        // Refusing to save would lose the whole record, so the bad bytes are replaced and the rest is
        // kept as it is.
        engine::Log::Warning("saved game: a text is not valid UTF-8 and is written with replacement characters");
    }
    return text;
}

GameDataReadResult GameDataFromJson(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    const engine::JsonDocument document(text);
    if (!document.Parsed()) {
        engine::Log::Warning("saved game: the text is not a readable record (" + document.Error() +
                             "); no record read");
        return {SavedTextKind::Invalid, {}};
    }
    if (!document.Root().is_object()) {
        engine::Log::Warning("saved game: the text holds " + Describe(document.Root()) +
                             ", not a record; no record read");
        return {SavedTextKind::Invalid, {}};
    }
    GameDataReadResult result{SavedTextKind::Record, {}};
    ReadReport report;
    Read(document.Root(), result.Data, Path{nullptr, "GameData"}, report);
    result.Repaired = report.Repaired();
    return result;
}

} // namespace game
