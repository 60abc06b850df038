#include "content/design_data_loader.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "content/sound_names.h"
#include "engine/core/log.h"
#include "game/progression/bag_capacity.h"
#include "game/progression/building_upgradeable_value.h"
#include "game/progression/player_weapon_speed.h"
#include "game/progression/worker_bag_capacity.h"
#include "game/progression/worker_weapon_speed.h"

namespace content {

namespace {

using Json = nlohmann::json;
using Errors = std::vector<std::string>;

// Built by appending: GCC 12 at -O3 reports a false overlap for "\"" + text + "\"".
std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    quoted += text;
    quoted += '"';
    return quoted;
}

std::string FieldLabel(std::string_view label, std::string_view field) {
    return std::string(label) + ": field " + Quoted(field);
}

std::string FieldError(std::string_view label, std::string_view field, std::string_view problem) {
    return FieldLabel(label, field) + ": " + std::string(problem);
}

std::string FormatNumber(float number) {
    std::ostringstream text;
    text << number;
    return text.str();
}

// Each converter returns nullptr when the value fits, else what was expected instead.
const char* Convert(const Json& value, std::string& out) {
    if (!value.is_string()) {
        return "expected text";
    }
    out = value.get<std::string>();
    return nullptr;
}

const char* Convert(const Json& value, bool& out) {
    if (!value.is_boolean()) {
        return "expected true or false";
    }
    out = value.get<bool>();
    return nullptr;
}

const char* Convert(const Json& value, float& out) {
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

const char* Convert(const Json& value, std::int32_t& out) {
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
std::string NamedLabel(std::string_view prefix, const Json& entry, std::string_view nameField, std::size_t index) {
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

    // Calls read for each entry of a section; a missing section holds no entries.
    template <typename Read>
    void ForEach(std::string_view section, std::string_view entryWord, std::string_view nameField, Read read) const {
        const auto list = root.is_object() ? root.find(section) : root.end();
        if (list == root.end() || list->is_null()) {
            return;
        }
        const std::string prefix = name + ": " + std::string(entryWord);
        ForEachEntry(
            *list, name + ": section " + Quoted(section),
            [&](const Json& entry, std::size_t index) { return NamedLabel(prefix, entry, nameField, index); }, errors,
            read);
    }

private:
    std::string name;
    Errors& errors;
    Json root;
};

class Loader {
public:
    Loader(const std::filesystem::path& folder, Errors& errors) : folder(folder), errors(errors) {}

    void Load() {
        std::error_code unreachable;
        if (!std::filesystem::is_directory(folder, unreachable)) {
            errors.push_back("content folder " + Quoted(folder.string()) + " not found");
            return;
        }
        // Order matters: later files refer to the assets of earlier ones.
        LoadItems(DesignFile(folder, "items.json", true, {"Items"}, errors));
        LoadNamed(DesignFile(folder, "map_objects.json", false, {"MapObjectTypes"}, errors), "MapObjectTypes",
                  "map object type", "ObjectName", &DesignData::FindMapObjectType, &DesignData::AddMapObjectType);
        LoadWeapons(DesignFile(folder, "weapons.json", false, {"WeaponTypes"}, errors));
        LoadHarvestables(DesignFile(folder, "harvestables.json", false, {"Harvestables"}, errors));
        const DesignFile upgrades(folder, "upgrades.json", false, {"LevelTables", "UpgradeableValues"}, errors);
        LoadLevelTables(upgrades);
        LoadUpgradeableValues(upgrades);
        LoadDeliveryCrates(DesignFile(folder, "delivery_crates.json", false, {"DeliveryCrates"}, errors));
    }

    std::unique_ptr<DesignData> TakeData() { return std::move(data); }

private:
    const game::ItemType* FindItem(std::string_view name) const { return data->GetItemList().GetItem(name); }

    void LoadItems(const DesignFile& file) {
        // Exchange items may name items further down the list, so they are resolved afterwards.
        struct PendingExchange {
            game::ItemType* item;
            std::string label;
            std::optional<std::string> exchangeName;
            bool lacksExchange;
        };
        std::vector<PendingExchange> pending;
        file.ForEach("Items", "item", "ItemName", [&](EntryReader& reader, std::size_t) {
            const std::optional<std::string> name =
                reader.UniqueName("ItemName", "item", [&](const std::string& n) { return FindItem(n) != nullptr; });
            game::ItemType item;
            reader.Optional("ItemIcon", item.ItemIcon);
            reader.Optional("ItemObject", item.ItemObject);
            reader.Optional("ItemCollectionSound", item.ItemCollectionSound);
            reader.Optional("ItemDestroyTime", item.ItemDestroyTime);
            reader.Optional("Height", item.Height);
            reader.Optional("BagSpace", item.BagSpace);
            reader.Optional("DisplayOrder", item.DisplayOrder);
            reader.Optional("Salable", item.Salable);
            reader.Optional("ExchangeRate", item.ExchangeRate);
            std::optional<std::string> exchangeName;
            if (std::string named; reader.Optional("ExchangeItem", named)) {
                exchangeName = std::move(named);
            }
            // Only when it is absent: one that is present but misread has been reported already.
            const bool lacksExchange = item.Salable && reader.Field("ExchangeItem") == nullptr;
            game::ItemType* added = nullptr;
            if (name) {
                item.ItemName = *name;
                added = &data->AddItemType(std::move(item));
            }
            pending.push_back({added, reader.Label(), std::move(exchangeName), lacksExchange});
        });
        for (const PendingExchange& entry : pending) {
            if (entry.exchangeName) {
                const game::ItemType* exchange = FindItem(*entry.exchangeName);
                if (exchange == nullptr) {
                    errors.push_back(
                        FieldError(entry.label, "ExchangeItem", "no item named " + Quoted(*entry.exchangeName)));
                } else if (entry.item != nullptr) {
                    entry.item->ExchangeItem = exchange;
                }
            } else if (entry.lacksExchange) {
                // A market would otherwise pay out nothing at all for it.
                errors.push_back(FieldError(entry.label, "ExchangeItem", "required when Salable is true"));
            }
        }
    }

    // Assets that are nothing but a unique name.
    template <typename Asset>
    void LoadNamed(const DesignFile& file, std::string_view section, std::string_view entryWord,
                   std::string_view nameField, const Asset* (DesignData::*find)(std::string_view) const,
                   Asset& (DesignData::*add)(Asset)) {
        file.ForEach(section, entryWord, nameField, [&](EntryReader& reader, std::size_t) {
            const std::optional<std::string> name = reader.UniqueName(
                nameField, entryWord, [&](const std::string& n) { return ((*data).*find)(n) != nullptr; });
            if (name) {
                ((*data).*add)(Asset{*name});
            }
        });
    }

    void LoadWeapons(const DesignFile& file) {
        file.ForEach("WeaponTypes", "weapon type", "WeaponName", [&](EntryReader& reader, std::size_t) {
            const std::optional<std::string> name = reader.UniqueName(
                "WeaponName", "weapon type", [&](const std::string& n) { return data->FindWeaponType(n) != nullptr; });
            game::WeaponType weapon;
            ReadAttackType(reader, weapon.AttackType);
            if (weapon.AttackType == game::WeaponAttackType::MeleeAttack) {
                // A melee tool without its swing would stand still at every hit.
                weapon.AnimationTriggerName = reader.RequiredName("AnimationTriggerName").value_or("");
            } else {
                reader.Optional("AnimationTriggerName", weapon.AnimationTriggerName);
            }
            if (reader.Optional("AttackSound", weapon.AttackSound)) {
                weapon.AttackClip = SoundNamed(weapon.AttackSound);
                if (weapon.AttackClip == nullptr) {
                    reader.Fail("AttackSound", "no sound named " + Quoted(weapon.AttackSound));
                }
            }
            if (name) {
                weapon.WeaponName = *name;
                data->AddWeaponType(std::move(weapon));
            }
        });
    }

    static void ReadAttackType(EntryReader& reader, game::WeaponAttackType& out) {
        std::string type;
        if (!reader.Optional("AttackType", type)) {
            return;
        }
        if (type == "MeleeAttack") {
            out = game::WeaponAttackType::MeleeAttack;
        } else if (type == "FarAttack") {
            out = game::WeaponAttackType::FarAttack;
        } else {
            reader.Fail("AttackType", "expected MeleeAttack or FarAttack");
        }
    }

    void LoadHarvestables(const DesignFile& file) {
        file.ForEach("Harvestables", "harvestable", "ObjectName", [&](EntryReader& reader, std::size_t) {
            HarvestableKind kind;
            if (reader.UniqueName("ObjectName", "harvestable",
                                  [&](const std::string& n) { return data->FindHarvestableKind(n) != nullptr; })) {
                kind.ObjectType = reader.Reference("ObjectName", true, "map object type",
                                                   [&](std::string_view n) { return data->FindMapObjectType(n); });
            }
            kind.RewardItem =
                reader.Reference("rewardItem", true, "item", [&](std::string_view n) { return FindItem(n); });
            kind.WeaponTypes = reader.ReferenceList("WeaponTypes", "weapon type",
                                                    [&](std::string_view n) { return data->FindWeaponType(n); });
            reader.OptionalAtLeast("maxHealth", 0.0f, false, kind.MaxHealth);
            reader.OptionalAtLeast("bornTime", 0.0f, true, kind.BornTime);
            if (!reader.HasFailed()) {
                data->AddHarvestableKind(std::move(kind));
            }
        });
    }

    void LoadLevelTables(const DesignFile& file) {
        file.ForEach("LevelTables", "level table", "Name", [&](EntryReader& reader, std::size_t) {
            const std::optional<std::string> name = reader.UniqueName(
                "Name", "level table", [&](const std::string& n) { return data->FindLevelTable(n) != nullptr; });
            game::LevelRequirementList table;
            const Json* levels = reader.Field("Levels");
            if (levels == nullptr) {
                reader.Fail("Levels", "missing");
            } else if (levels->is_array() && levels->empty()) {
                // A value needs at least the level it starts at.
                reader.Fail("Levels", "needs at least one level");
            } else {
                LoadLevels(*levels, reader.Label(), table);
            }
            if (name) {
                table.Name = *name;
                data->AddLevelTable(std::move(table));
            }
        });
    }

    void LoadLevels(const Json& levels, const std::string& tableLabel, game::LevelRequirementList& out) {
        const auto label = [&](const Json&, std::size_t index) {
            return tableLabel + ": level " + std::to_string(index);
        };
        ForEachEntry(levels, FieldLabel(tableLabel, "Levels"), label, errors,
                     [&](EntryReader& reader, std::size_t index) {
                         // The last level's price is never charged, so only the others must name one.
                         out.Levels.push_back(ReadLevel(reader, index + 1 < levels.size()));
                     });
    }

    game::LevelRequirementInfo ReadLevel(EntryReader& reader, bool priced) const {
        game::LevelRequirementInfo level;
        reader.Required("Value", level.Value);
        level.RequiredItemType =
            reader.Reference("RequiredItemType", priced, "item", [&](std::string_view n) { return FindItem(n); });
        if (priced) {
            reader.Required("RequiredItemCount", level.RequiredItemCount);
        } else {
            reader.Optional("RequiredItemCount", level.RequiredItemCount);
        }
        return level;
    }

    void LoadUpgradeableValues(const DesignFile& file) {
        file.ForEach("UpgradeableValues", "upgradeable value", "ValueName", [&](EntryReader& reader, std::size_t) {
            std::string kind;
            const bool hasKind = reader.Required("Kind", kind);
            const std::optional<std::string> name =
                reader.UniqueName("ValueName", "upgradeable value",
                                  [&](const std::string& n) { return data->FindUpgradeableValue(n) != nullptr; });
            std::string island;
            reader.Optional("IslandName", island);
            const game::LevelRequirementList* table =
                reader.Reference("LevelRequirementList", true, "level table",
                                 [&](std::string_view n) { return data->FindLevelTable(n); });
            if (hasKind) {
                AddUpgradeableValue(reader, kind, name, std::move(island), table);
            }
        });
    }

    void AddUpgradeableValue(EntryReader& reader, const std::string& kind, const std::optional<std::string>& name,
                             std::string island, const game::LevelRequirementList* table) {
        // The kind's own field is read before giving up, so that all its errors are reported too.
        const auto complete = [&] { return name && table != nullptr && !reader.HasFailed(); };
        if (kind == "BagCapacity") {
            if (complete()) {
                data->AddUpgradeableValue<game::BagCapacity>(*name, std::move(island), table);
            }
        } else if (kind == "BuildingUpgradeableValue") {
            const std::optional<std::string> key = reader.RequiredName("buildingKey");
            if (key && complete()) {
                data->AddUpgradeableValue<game::BuildingUpgradeableValue>(*name, std::move(island), table, *key);
            }
        } else if (kind == "PlayerWeaponSpeed") {
            const game::WeaponType* weapon = reader.Reference(
                "weaponType", true, "weapon type", [&](std::string_view n) { return data->FindWeaponType(n); });
            if (weapon != nullptr && complete()) {
                data->AddUpgradeableValue<game::PlayerWeaponSpeed>(*name, std::move(island), table, *weapon);
            }
        } else if (kind == "WorkerBagCapacity" || kind == "WorkerWeaponSpeed") {
            const std::optional<std::string> key = reader.RequiredName("workerHomeBuildingKey");
            if (key && complete()) {
                if (kind == "WorkerBagCapacity") {
                    data->AddUpgradeableValue<game::WorkerBagCapacity>(*name, std::move(island), table, *key);
                } else {
                    data->AddUpgradeableValue<game::WorkerWeaponSpeed>(*name, std::move(island), table, *key);
                }
            }
        } else {
            reader.Fail("Kind", "expected one of BagCapacity, BuildingUpgradeableValue, PlayerWeaponSpeed, "
                                "WorkerBagCapacity, WorkerWeaponSpeed");
        }
    }

    void LoadDeliveryCrates(const DesignFile& file) {
        std::vector<std::string> keys;
        file.ForEach("DeliveryCrates", "delivery crate", "Key", [&](EntryReader& reader, std::size_t) {
            DeliveryCrateDesign crate;
            const auto taken = [&](const std::string& k) {
                return std::find(keys.begin(), keys.end(), k) != keys.end();
            };
            const std::optional<std::string> key = reader.UniqueName("Key", "delivery crate", taken);
            StandingPlacement& placement = crate.Placement;
            reader.Required("TileQ", placement.tile.q);
            reader.Required("TileR", placement.tile.r);
            reader.Optional("OffsetX", placement.offset.x);
            reader.Optional("OffsetZ", placement.offset.y);
            reader.Optional("Yaw", placement.yaw);
            const Json* wanted = reader.Field("RequiredItems");
            bool itemsRead = false;
            if (wanted == nullptr || (wanted->is_array() && wanted->empty())) {
                // A crate that wants nothing would be full before anyone saw it.
                reader.Fail("RequiredItems", "needs at least one item");
            } else {
                itemsRead = LoadRequiredItems(*wanted, reader.Label(), crate.RequiredItems);
            }
            if (key && itemsRead && !reader.HasFailed()) {
                crate.Key = *key;
                keys.push_back(*key);
                data->AddDeliveryCrate(std::move(crate));
            }
        });
    }

    // False when any entry had an error.
    bool LoadRequiredItems(const Json& list, const std::string& crateLabel, std::vector<game::ItemInfo>& out) {
        const std::string listLabel = FieldLabel(crateLabel, "RequiredItems");
        const auto label = [&](const Json&, std::size_t index) {
            return listLabel + ": item " + std::to_string(index + 1);
        };
        const std::size_t errorsBefore = errors.size();
        ForEachEntry(list, listLabel, label, errors,
                     [&](EntryReader& reader, std::size_t) {
                         const game::ItemType* item = reader.Reference(
                             "Item", true, "item", [&](std::string_view n) { return FindItem(n); });
                         const bool repeated = std::any_of(out.begin(), out.end(), [&](const game::ItemInfo& info) {
                             return info.Item == item;
                         });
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

    std::filesystem::path folder;
    Errors& errors;
    std::unique_ptr<DesignData> data = std::make_unique<DesignData>();
};

} // namespace

DesignDataLoadResult LoadDesignData(const std::filesystem::path& folder) {
    DesignDataLoadResult result;
    Loader loader(folder, result.Errors);
    loader.Load();
    if (!result.Errors.empty()) {
        for (const std::string& error : result.Errors) {
            engine::Log::Error(error);
        }
        engine::Log::Error("design data in " + folder.string() + ": " + std::to_string(result.Errors.size()) +
                           " error(s), nothing loaded");
        return result;
    }
    result.Data = loader.TakeData();
    engine::Log::Info("design data loaded from " + folder.string() + ": " +
                      std::to_string(result.Data->GetItemList().Items.size()) + " items, " +
                      std::to_string(result.Data->UpgradeableValues().size()) + " upgradeable values");
    return result;
}

} // namespace content
