#include "game/data/game_data_json.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace game {

namespace {

using Json = nlohmann::ordered_json;

// One saved field: its key and where it lives in the record.
template <class Record, class Value>
struct Field {
    std::string_view Name;
    Value Record::*Member;
};
// Spelled out because clang 14 does not deduce an aggregate's template arguments by itself.
template <class Record, class Value>
Field(std::string_view, Value Record::*) -> Field<Record, Value>;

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

Json Write(const std::string& text) { return text; }
Json Write(std::int32_t number) { return number; }
Json Write(std::int64_t number) { return number; }
// Widening to double is exact and the writer prints the shortest text that reads back as that
// double, so the float returns bit for bit. Non-finite floats have no JSON form and come out as null.
Json Write(float number) { return static_cast<double>(number); }
Json Write(BuildingState state) { return static_cast<std::int32_t>(state); }
template <class T>
Json Write(const std::vector<T>& list);
template <SavedRecord R>
Json Write(const R& record);

template <class T>
Json Write(const std::vector<T>& list) {
    Json array = Json::array();
    array.get_ref<Json::array_t&>().reserve(list.size());
    for (const T& entry : list) {
        array.push_back(Write(entry));
    }
    return array;
}

template <SavedRecord R>
Json Write(const R& record) {
    Json object = Json::object();
    object.get_ref<Json::object_t&>().reserve(std::tuple_size_v<decltype(SavedFields<R>::List)>);
    std::apply([&](const auto&... field) { ((object[field.Name] = Write(record.*field.Member)), ...); },
               SavedFields<R>::List);
    return object;
}

// ---- Reading ----

// Where a value sits in the record. Spelled out only when something is wrong with it, so a
// clean read builds no path strings.
struct Path {
    const Path* Parent = nullptr;
    std::string_view Key; // empty for a list entry
    std::size_t Index = 0;
    // Set on the root only: where a read that defaults or drops a value says so.
    bool* Repaired = nullptr;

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

std::string Describe(const Json& value) {
    if (value.is_structured() || value.is_null()) {
        return value.type_name();
    }
    constexpr std::size_t kShown = 40;
    std::string text = value.dump();
    if (text.size() > kShown) {
        text = text.substr(0, kShown) + "...";
    }
    return std::string(value.type_name()) + " " + text;
}

void WarnWrongType(const Path& path, std::string_view expected, const Json& found, std::string_view outcome) {
    const Path* root = &path;
    while (root->Parent != nullptr) {
        root = root->Parent;
    }
    if (root->Repaired != nullptr) {
        *root->Repaired = true;
    }
    engine::Log::Warning("saved game: " + path.ToString() + " is not " + std::string(expected) + " (found " +
                         Describe(found) + "); " + std::string(outcome));
}

// Each reader fills `out` and returns true, or returns false and leaves `out` as it was.
// Fractions are never accepted as whole numbers: 3.0 in a count is as suspect as 3.5.
template <class Whole>
bool ReadWhole(const Json& value, Whole& out) {
    using Limits = std::numeric_limits<Whole>;
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(Limits::max())) {
            return false;
        }
        out = static_cast<Whole>(number);
        return true;
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number < Limits::min() || number > Limits::max()) {
            return false;
        }
        out = static_cast<Whole>(number);
        return true;
    }
    return false;
}

bool Read(const Json& value, std::string& out, const Path&) {
    if (!value.is_string()) {
        return false;
    }
    out = value.get<std::string>();
    return true;
}

bool Read(const Json& value, std::int32_t& out, const Path&) { return ReadWhole(value, out); }
bool Read(const Json& value, std::int64_t& out, const Path&) { return ReadWhole(value, out); }

bool Read(const Json& value, float& out, const Path&) {
    if (!value.is_number()) {
        return false;
    }
    const auto number = value.get<double>();
    // Narrowing a double beyond float range is undefined, so such a value is refused.
    if (!(std::abs(number) <= static_cast<double>(std::numeric_limits<float>::max()))) {
        return false;
    }
    out = static_cast<float>(number);
    return true;
}

// Code that switches over the state must never meet a value outside the enumeration.
bool Read(const Json& value, BuildingState& out, const Path&) {
    std::int32_t number = 0;
    if (!ReadWhole(value, number) || number < static_cast<std::int32_t>(BuildingState::None) ||
        number > static_cast<std::int32_t>(BuildingState::Completed)) {
        return false;
    }
    out = static_cast<BuildingState>(number);
    return true;
}

template <class T>
bool Read(const Json& value, std::vector<T>& out, const Path& path);
template <SavedRecord R>
bool Read(const Json& value, R& out, const Path& path);

template <class T>
bool Read(const Json& value, std::vector<T>& out, const Path& path) {
    if (!value.is_array()) {
        return false;
    }
    out.reserve(value.size());
    for (std::size_t index = 0; index < value.size(); ++index) {
        const Path entryPath{&path, {}, index};
        T entry{};
        if (Read(value[index], entry, entryPath)) {
            out.push_back(std::move(entry));
        } else {
            WarnWrongType(entryPath, kExpected<T>, value[index], "the entry is skipped");
        }
    }
    return true;
}

// An absent key keeps the field's constructed default; so does a value of the wrong type.
template <class T>
void ReadField(const Json& object, std::string_view key, T& out, const Path& parent) {
    const auto found = object.find(key);
    if (found == object.end()) {
        return;
    }
    const Path path{&parent, key};
    if (!Read(*found, out, path)) {
        WarnWrongType(path, kExpected<T>, *found, "the default is kept");
    }
}

template <SavedRecord R>
bool Read(const Json& value, R& out, const Path& path) {
    if (!value.is_object()) {
        return false;
    }
    std::apply([&](const auto&... field) { (ReadField(value, field.Name, out.*field.Member, path), ...); },
               SavedFields<R>::List);
    return true;
}

} // namespace

std::string ToJson(const GameData& data) {
    const Json json = Write(data);
    try {
        return json.dump();
    } catch (const Json::type_error& error) {
        // Only a text that is not UTF-8 gets here. Refusing to save would lose the whole
        // record, so the bad bytes are replaced and the rest is kept as it is.
        engine::Log::Warning(std::string("saved game: a text is not valid UTF-8 and is written with replacement "
                                         "characters (") +
                             error.what() + ")");
        return json.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

GameDataReadResult GameDataFromJson(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    Json root;
    try {
        root = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& error) {
        engine::Log::Warning(std::string("saved game: the text is not valid JSON; no record read (") + error.what() +
                             ")");
        return {SavedTextKind::Invalid, {}};
    }
    if (!root.is_object()) {
        engine::Log::Warning("saved game: the text holds " + Describe(root) + ", not a record; no record read");
        return {SavedTextKind::Invalid, {}};
    }
    GameDataReadResult result{SavedTextKind::Record, {}};
    Read(root, result.Data, Path{nullptr, "GameData", 0, &result.Repaired});
    return result;
}

} // namespace game
