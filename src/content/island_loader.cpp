/*
 * Reads the island JSON files of a folder into island designs and hands back either the full set
 * or none. The files are read one after another, with a fresh loader object that fills an island
 * section by section and keeps side lists of the tiles and buildings it met, so that later
 * sections can be checked against earlier ones. Keys that must not repeat and routes to other
 * islands gather in a record shared by those loaders. If the files are read without an error, the
 * routes are resolved and the islands sorted by index. Mistakes are collected and logged together
 * at the end.
 */
#include "content/island_loader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "content/design_entry_reader.h"
#include "content/low_poly_models.h"
#include "engine/core/log.h"

namespace content {

namespace {

using namespace design_reading;

// Something may stand anywhere within the circle that fits inside its hexagonal tile.
constexpr float TileInnerRadius = Models::TileRadius * 0.8660254f;

// The names a file may give as "Kind". A new kind needs a row here, a larger array size, its name
// in the message of ReadBuildingKind and, if it has fields of its own, a case in ReadKindFields.
constexpr std::array<std::pair<std::string_view, BuildingKind>, 7> BuildingKinds{{
    {"TownHall", BuildingKind::TownHall},
    {"WorkerHut", BuildingKind::WorkerHut},
    {"Storage", BuildingKind::Storage},
    {"Factory", BuildingKind::Factory},
    {"Generator", BuildingKind::Generator},
    {"Market", BuildingKind::Market},
    {"Barrier", BuildingKind::Barrier},
}};

std::string PlaceText(const HexCoord& place) { return std::to_string(place.q) + "," + std::to_string(place.r); }

// Where an earlier building of any island stands, so that a repeated key can name both places.
struct KeyOwner {
    std::string label;
    HexCoord tile;
};

// A route's far end, checked once every island is read.
struct PendingRoute {
    // Kept because the entry's reader is gone by the time CheckRoutes reports on the route.
    std::string label;
    std::string fromIsland;
    std::string toIsland;
    std::string toDock;
};

// Shared by the files of one load: what must be unique or resolved across islands.
struct WorldChecks {
    // Buildings and docks share this map, so a dock may not take the key of a building of any
    // island, nor the other way round.
    std::map<std::string, KeyOwner, std::less<>> buildingKeys;
    std::map<std::string, std::string, std::less<>> routeKeys;
    std::vector<PendingRoute> routes;
};

// Reads one file into one island. The `tiles` and `buildings` lists grow as it goes and the
// finished island is moved out at the end, so a loader serves a single Load.
class IslandFileLoader {
public:
    IslandFileLoader(const DesignFile& file, const DesignData& design, WorldChecks& world, Errors& errors)
        : file(file), design(design), world(world), errors(errors) {}

    // The sections are read in an order the checks rely on: the name before the tiles, whose keys
    // contain it; tiles before whatever stands on them; tiles and buildings before the offers are
    // checked; docks before the routes that leave from them.
    [[nodiscard]] std::optional<IslandDesign> Load() {
        // `errors` also holds the mistakes of files read earlier, so only growth from here on
        // counts against this island.
        const std::size_t errorsBefore = errors.size();
        HexCoord spawnTile;
        bool hasSpawn = false;
        file.ReadObject("Island", [&](EntryReader& reader) {
            island.Name = reader.RequiredName("Name").value_or("");
            reader.Required("Index", island.Index);
            hasSpawn = reader.Required("SpawnQ", spawnTile.q);
            // Required is called first and hasSpawn comes after the &&, so SpawnR is still read
            // and checked when SpawnQ has failed. The other pairs of coordinates are read the same
            // way.
            hasSpawn = reader.Required("SpawnR", spawnTile.r) && hasSpawn;
            reader.Optional("SpawnYaw", island.Spawn.yaw);
            reader.Optional("PositionX", island.Position.x);
            reader.Optional("PositionZ", island.Position.y);
        });
        LoadTiles();
        if (hasSpawn) {
            island.Spawn.tile = spawnTile;
            // A tile entry that failed for some other reason still counts here, as long as its
            // place is known.
            if (FindTileEntry(spawnTile) == nullptr) {
                errors.push_back(FieldError(IslandLabel(), "SpawnQ", "no tile at " + PlaceText(spawnTile)));
            }
        }
        LoadBuildings();
        CheckOffers();
        LoadPlaced<MapObjectDesign>("MapObjects", "map object", island.MapObjects, [&](EntryReader& reader) {
            return reader.Reference("Kind", true, "map object type",
                                    [&](std::string_view n) { return design.FindMapObjectType(n); });
        });
        LoadPlaced<LyingItemDesign>("LyingItems", "lying item", island.LyingItems, [&](EntryReader& reader) {
            return reader.Reference("Item", true, "item", [&](std::string_view n) { return FindItem(n); });
        });
        LoadSpawners();
        LoadDocks();
        LoadRoutes();
        if (errors.size() != errorsBefore) {
            return std::nullopt;
        }
        return std::move(island);
    }

private:
    // Each tile and building entry, failed or not, so that one mistake is reported once and not again
    // by every entry that names it.
    struct TileEntry {
        // Empty when Q or R could not be read; an empty place equals no coordinate, so searches
        // pass over such entries.
        std::optional<HexCoord> place;
        std::size_t number;
        std::string label;
        bool fixed;
        std::vector<HexCoord> offersTiles;
        std::vector<std::string> offersBuildings;
    };
    struct BuildingEntry {
        std::string key;
        std::string label;
    };

    [[nodiscard]] std::string IslandLabel() const { return file.Name() + ": section " + Quoted("Island"); }

    [[nodiscard]] const game::ItemType* FindItem(std::string_view name) const {
        return design.GetItemList().GetItem(name);
    }

    void LoadTiles() {
        // Works from the raw entry, so it tests Q and R itself. When both are whole numbers the
        // label holds the tile's key; otherwise it falls back to the position, and the third entry
        // becomes "tile #3".
        const auto label = [&](const Json& entry, std::size_t index) {
            const auto q = entry.find("Q");
            const auto r = entry.find("R");
            if (q != entry.end() && r != entry.end() && q->is_number_integer() && r->is_number_integer()) {
                return file.Name() + ": tile " + Quoted(TileKey(island.Name, {q->get<int>(), r->get<int>()}));
            }
            return file.Name() + ": tile #" + std::to_string(index + 1);
        };
        file.ForEachLabelled("Tiles", label, [&](EntryReader& reader, std::size_t index) {
            TileDesign tile;
            bool placed = reader.Required("Q", tile.Place.q);
            placed = reader.Required("R", tile.Place.r) && placed;
            if (placed) {
                const auto earlier = std::find_if(tiles.begin(), tiles.end(),
                                                  [&](const TileEntry& e) { return e.place == tile.Place; });
                if (earlier != tiles.end()) {
                    reader.Fail("Q", "tiles #" + std::to_string(earlier->number) + " and #" +
                                         std::to_string(index + 1) + " overlap at " + PlaceText(tile.Place));
                }
            }
            ReadSide(reader, tile.Side);
            // Must be known before the cost, which ReadTileCost treats differently for fixed
            // tiles.
            reader.Optional("Fixed", tile.Fixed);
            ReadTileCost(reader, tile);
            ReadOfferedTiles(reader, tile.OffersTiles);
            ReadOfferedBuildings(reader, tile.OffersBuildings);
            // The offers are copied here, ahead of the move below that empties them, because
            // CheckOffers still needs them.
            tiles.push_back({placed ? std::optional(tile.Place) : std::nullopt, index + 1, reader.Label(), tile.Fixed,
                             tile.OffersTiles, tile.OffersBuildings});
            if (!reader.HasFailed()) {
                tile.Key = TileKey(island.Name, tile.Place);
                island.Tiles.push_back(std::move(tile));
            }
        });
    }

    static void ReadSide(EntryReader& reader, TileSide& out) {
        std::string side;
        if (!reader.Optional("Side", side)) {
            return;
        }
        if (side == "Sandy") {
            out = TileSide::Sandy;
        } else if (side == "Rocky") {
            out = TileSide::Rocky;
        } else {
            reader.Fail("Side", "expected Sandy or Rocky");
        }
    }

    void ReadTileCost(EntryReader& reader, TileDesign& tile) {
        const Json* cost = reader.Field("RequiredItems");
        // A cost on a fixed tile is refused rather than ignored, and a fixed tile leaves with
        // RequiredItems empty.
        if (tile.Fixed) {
            if (cost != nullptr) {
                reader.Fail("RequiredItems", "a fixed tile is there from the start and costs nothing");
            }
            return;
        }
        ReadCost(reader, cost, tile.RequiredItems);
    }

    // A cost of at least one item, each with a count above 0.
    void ReadCost(EntryReader& reader, const Json* cost, std::vector<game::ItemInfo>& out) {
        // A missing field and an empty list get the same message. Other values, including one that
        // is no list, go to LoadRequiredItems.
        if (cost == nullptr || (cost->is_array() && cost->empty())) {
            reader.Fail("RequiredItems", "needs at least one item");
        } else if (!LoadRequiredItems(*cost, reader.Label(), design.GetItemList(), errors, out)) {
            // LoadRequiredItems was given the error list to write to, so the entry is only marked
            // here, without a message of its own.
            reader.MarkFailed();
        }
    }

    // An optional list of objects inside an entry, each read by read(reader); their errors fail the entry.
    template <typename Read>
    void ReadInnerList(EntryReader& reader, std::string_view field, std::string_view entryWord, Read read) {
        const Json* list = reader.Field(field);
        if (list == nullptr) {
            return;
        }
        const std::string listLabel = FieldLabel(reader.Label(), field);
        const auto label = [&](const Json&, std::size_t index) {
            return listLabel + ": " + std::string(entryWord) + " " + std::to_string(index + 1);
        };
        const std::size_t errorsBefore = errors.size();
        ForEachEntry(*list, listLabel, label, errors, [&](EntryReader& inner, std::size_t) { read(inner); });
        // The inner readers write to the shared error list and not to the outer reader, so growth
        // of that list is how their failures are noticed and carried over to the entry.
        if (errors.size() != errorsBefore) {
            reader.MarkFailed();
        }
    }

    void ReadOfferedTiles(EntryReader& reader, std::vector<HexCoord>& out) {
        ReadInnerList(reader, "OffersTiles", "tile", [&](EntryReader& offer) {
            HexCoord place;
            bool read = offer.Required("Q", place.q);
            read = offer.Required("R", place.r) && read;
            // An offer with only one coordinate is dropped, as a half-read place could name the
            // wrong tile.
            if (read) {
                out.push_back(place);
            }
        });
    }

    static void ReadOfferedBuildings(EntryReader& reader, std::vector<std::string>& out) {
        const Json* offers = reader.Field("OffersBuildings");
        if (offers == nullptr) {
            return;
        }
        // One bad key refuses the whole list and leaves `out` as it was, while an empty list
        // passes with nothing offered. The type is tested before get, which throws on a value that
        // is no string.
        if (!offers->is_array() || !std::all_of(offers->begin(), offers->end(), [](const Json& key) {
                return key.is_string() && !key.get<std::string>().empty();
            })) {
            reader.Fail("OffersBuildings", "expected a list of building keys");
            return;
        }
        for (const Json& key : *offers) {
            out.push_back(key.get<std::string>());
        }
    }

    // Reads "TileQ", "TileR", "OffsetX", "OffsetZ", "Yaw" and "Scale", and keeps the place on a tile of
    // this island.
    void ReadPlacement(EntryReader& reader, StandingPlacement& out) const {
        bool placed = reader.Required("TileQ", out.tile.q);
        placed = reader.Required("TileR", out.tile.r) && placed;
        reader.Optional("OffsetX", out.offset.x);
        reader.Optional("OffsetZ", out.offset.y);
        reader.Optional("Yaw", out.yaw);
        reader.OptionalAtLeast("Scale", 0.0f, false, out.scale);
        if (!placed) {
            return;
        }
        // Searches the entries read so far, so LoadTiles must have run. The offset is checked only
        // on an existing tile: were TileRadius 1, the limit would be 0.866, so an offset of 0.6
        // and 0.6 (0.849 from the centre) would pass and one of 0.7 and 0.6 (0.922) would fail.
        if (FindTileEntry(out.tile) == nullptr) {
            reader.Fail("TileQ", "no tile at " + PlaceText(out.tile));
        } else if (std::hypot(out.offset.x, out.offset.y) > TileInnerRadius) {
            reader.Fail("OffsetX", "with OffsetZ puts it off its tile: it must stay within " +
                                       FormatNumber(TileInnerRadius) + " of the tile's centre");
        }
    }

    void LoadBuildings() {
        file.ForEach("Buildings", "building", "Key", [&](EntryReader& reader, std::size_t index) {
            BuildingDesign building;
            const std::optional<std::string> key = reader.RequiredName("Key");
            ReadBuildingKind(reader, building.Kind);
            ReadPlacement(reader, building.Placement);
            ReadCost(reader, reader.Field("RequiredItems"), building.RequiredItems);
            ReadGuidancePoints(reader, building.GuidancePoints);
            ReadKindFields(reader, building);
            if (key) {
                const std::string place = PlaceText(building.Placement.tile);
                // try_emplace keeps the first owner and returns it, so the message can point to
                // both. The key is claimed even if this building fails elsewhere, and since the
                // map spans the files, two islands cannot share a key.
                const auto [owner, added] = world.buildingKeys.try_emplace(
                    *key, KeyOwner{file.Name() + ": building #" + std::to_string(index + 1), building.Placement.tile});
                if (!added) {
                    reader.Fail("Key", "also the key of " + owner->second.label + " on tile " +
                                           PlaceText(owner->second.tile) + "; this one stands on tile " + place);
                }
            }
            if (key) {
                // Recorded ahead of the failure test below, so an offer of a building with, say, a
                // bad cost still finds its key.
                buildings.push_back({*key, reader.Label()});
            }
            if (key && !reader.HasFailed()) {
                building.Key = *key;
                island.Buildings.push_back(std::move(building));
            }
        });
    }

    static void ReadBuildingKind(EntryReader& reader, BuildingKind& out) {
        std::string kind;
        if (!reader.Required("Kind", kind)) {
            return;
        }
        const auto found = std::find_if(BuildingKinds.begin(), BuildingKinds.end(),
                                        [&](const auto& entry) { return entry.first == kind; });
        // An unknown name leaves `out` alone. It then stays TownHall, a kind with no fields of its
        // own, so ReadKindFields adds no follow-on errors.
        if (found == BuildingKinds.end()) {
            reader.Fail("Kind", "expected one of TownHall, WorkerHut, Storage, Factory, Generator, Market, Barrier");
            return;
        }
        out = found->second;
    }

    void ReadGuidancePoints(EntryReader& reader, std::vector<engine::Vector2>& out) {
        ReadInnerList(reader, "GuidancePoints", "point", [&](EntryReader& point) {
            engine::Vector2 offset{0.0f};
            bool read = point.Required("X", offset.x);
            read = point.Required("Z", offset.y) && read;
            if (read) {
                out.push_back(offset);
            }
        });
    }

    void ReadKindFields(EntryReader& reader, BuildingDesign& building) const {
        const auto item = [&](std::string_view field) {
            return reader.Reference(field, true, "item", [&](std::string_view n) { return FindItem(n); });
        };
        const auto capacity = [&] {
            building.Capacity = reader.Reference("Capacity", true, "upgradeable value",
                                                 [&](std::string_view n) { return design.FindUpgradeableValue(n); });
        };
        switch (building.Kind) {
        case BuildingKind::WorkerHut:
            building.WorkerItem = item("WorkerItem");
            break;
        // A factory is read as a generator with an input: it takes its own three fields, then
        // falls through for the output, the time and the capacity.
        case BuildingKind::Factory:
            building.InItem = item("InItem");
            RequiredCount(reader, "InItemCount", building.InItemCount);
            RequiredCount(reader, "OutItemCount", building.OutItemCount);
            [[fallthrough]];
        case BuildingKind::Generator:
            building.OutItem = item("OutItem");
            // Whole seconds: a cycle ends on a second of the saved clock.
            RequiredCount(reader, "ProductionTime", building.ProductionTime);
            capacity();
            break;
        case BuildingKind::Storage:
            building.InItem = item("InItem");
            capacity();
            break;
        case BuildingKind::Market:
            building.InItem = item("InItem");
            RequiredCount(reader, "InItemCount", building.InItemCount);
            building.OutItem = item("OutItem");
            break;
        default:
            break;
        }
    }

    static void RequiredCount(EntryReader& reader, std::string_view field, std::int32_t& out) {
        // The range is tested only after a successful read, so a count that could not be read is
        // not also called too low. 1 is the lowest count that passes.
        if (reader.Required(field, out) && out <= 0) {
            reader.Fail(field, "must be above 0");
        }
    }

    // Every offer must name something of this island that can be built, and everything that can be
    // built must be offered, or it would stay hidden for ever.
    void CheckOffers() {
        // Offers are gathered in a first pass and searched in a second, as a tile may be offered
        // by one that comes later in the file.
        std::vector<HexCoord> offeredTiles;
        // Views into the strings held by `tiles`, which must not change while this method runs.
        std::vector<std::string_view> offeredBuildings;
        for (const TileEntry& tile : tiles) {
            for (const HexCoord& place : tile.offersTiles) {
                const TileEntry* offered = FindTileEntry(place);
                // Tested first, since a tile that is not fixed would otherwise be found as an
                // existing one and its self-offer would pass.
                if (tile.place == place) {
                    errors.push_back(FieldError(tile.label, "OffersTiles", "a tile cannot offer itself"));
                } else if (offered == nullptr) {
                    errors.push_back(FieldError(tile.label, "OffersTiles", "no tile at " + PlaceText(place)));
                } else if (offered->fixed) {
                    errors.push_back(FieldError(tile.label, "OffersTiles",
                                                "the tile at " + PlaceText(place) + " is fixed, so it needs no offer"));
                }
                // Added after a complaint too, so a tile that offers itself is not also reported
                // as offered by no tile.
                offeredTiles.push_back(place);
            }
            for (const std::string& key : tile.offersBuildings) {
                if (std::none_of(buildings.begin(), buildings.end(),
                                 [&](const BuildingEntry& building) { return building.key == key; })) {
                    errors.push_back(FieldError(tile.label, "OffersBuildings",
                                                "no building of this island with key " + Quoted(key)));
                }
                offeredBuildings.push_back(key);
            }
        }
        for (const TileEntry& tile : tiles) {
            // Fixed tiles need no offer, and a tile without a place cannot be looked up.
            if (tile.place && !tile.fixed &&
                std::find(offeredTiles.begin(), offeredTiles.end(), *tile.place) == offeredTiles.end()) {
                errors.push_back(
                    FieldError(tile.label, "Fixed", "not fixed and offered by no tile, so it can never be built"));
            }
        }
        for (const BuildingEntry& building : buildings) {
            // Buildings have no counterpart to Fixed, so even a town hall must be offered by some
            // tile.
            if (std::find(offeredBuildings.begin(), offeredBuildings.end(), building.key) == offeredBuildings.end()) {
                errors.push_back(FieldError(building.label, "Key", "offered by no tile, so it can never be built"));
            }
        }
    }

    [[nodiscard]] const TileEntry* FindTileEntry(const HexCoord& place) const {
        const auto found = std::find_if(tiles.begin(), tiles.end(), [&](const TileEntry& e) { return e.place == place; });
        return found == tiles.end() ? nullptr : &*found;
    }

    // Entries that are one reference and a place.
    template <typename Design, typename Read>
    void LoadPlaced(std::string_view section, std::string_view entryWord, std::vector<Design>& out, Read read) {
        const std::string prefix = file.Name() + ": " + std::string(entryWord) + " #";
        file.ForEachLabelled(
            section, [&](const Json&, std::size_t index) { return prefix + std::to_string(index + 1); },
            [&](EntryReader& reader, std::size_t) {
                // Hides the member `design` within this lambda. `read` was written in Load and
                // still reaches the member.
                Design design;
                const auto* asset = read(reader);
                ReadPlacement(reader, design.Placement);
                if (!reader.HasFailed()) {
                    Assign(design, asset);
                    out.push_back(design);
                }
            });
    }

    // The overloads pick the field by the design's type, Kind for a map object and Item for a
    // lying item; a further type used with LoadPlaced needs its own Assign.
    static void Assign(MapObjectDesign& design, const game::MapObjectType* kind) { design.Kind = kind; }
    static void Assign(LyingItemDesign& design, const game::ItemType* item) { design.Item = item; }

    void LoadSpawners() {
        const std::string prefix = file.Name() + ": item spawner #";
        file.ForEachLabelled(
            "ItemSpawners", [&](const Json&, std::size_t index) { return prefix + std::to_string(index + 1); },
            [&](EntryReader& reader, std::size_t) {
                SpawnerDesign spawner;
                spawner.Item =
                    reader.Reference("Item", true, "item", [&](std::string_view n) { return FindItem(n); });
                ReadPlacement(reader, spawner.Placement);
                if (reader.Required("Interval", spawner.Interval) && spawner.Interval <= 0.0f) {
                    reader.Fail("Interval", "must be above 0");
                }
                RequiredCount(reader, "Capacity", spawner.Capacity);
                if (!reader.HasFailed()) {
                    island.Spawners.push_back(spawner);
                }
            });
    }

    void LoadDocks() {
        file.ForEach("Docks", "dock", "Key", [&](EntryReader& reader, std::size_t index) {
            DockDesign dock;
            const std::optional<std::string> key = reader.UniqueName(
                "Key", "dock of this island", [&](const std::string& k) { return island.FindDock(k) != nullptr; });
            ReadPlacement(reader, dock.Placement);
            // The world looks docks up among its buildings, for the missions that point at them.
            if (key) {
                const auto [owner, added] = world.buildingKeys.try_emplace(
                    *key, KeyOwner{file.Name() + ": dock #" + std::to_string(index + 1), dock.Placement.tile});
                // A clash with an accepted dock of this island is left to UniqueName. What remains
                // is a key held by a building, by another island's dock, or by a dock of this
                // island that failed and so is not in island.Docks.
                if (!added && island.FindDock(*key) == nullptr) {
                    reader.Fail("Key", "also the key of " + owner->second.label + " on tile " +
                                           PlaceText(owner->second.tile));
                }
            }
            if (key && !reader.HasFailed()) {
                dock.Key = *key;
                island.Docks.push_back(std::move(dock));
            }
        });
    }

    void LoadRoutes() {
        file.ForEach("BoatRoutes", "boat route", "Key", [&](EntryReader& reader, std::size_t) {
            BoatRouteDesign route;
            const std::optional<std::string> key = reader.RequiredName("Key");
            if (key) {
                // The map outlives this loader, so a key used in an earlier file is refused as
                // well. A route may still share its key with a building, as the two maps are
                // separate.
                const auto [owner, added] = world.routeKeys.try_emplace(*key, file.Name());
                if (!added) {
                    reader.Fail("Key", "repeats the key of a boat route of " + owner->second);
                }
            }
            if (const std::optional<std::string> from = reader.RequiredName("FromDock")) {
                route.FromDock = *from;
                if (island.FindDock(*from) == nullptr) {
                    reader.Fail("FromDock", "no dock of this island with key " + Quoted(*from));
                }
            }
            route.ToIsland = reader.RequiredName("ToIsland").value_or("");
            route.ToDock = reader.RequiredName("ToDock").value_or("");
            // Both names are empty when neither could be read; the second test keeps that from
            // counting as a route to its own island.
            if (route.ToIsland == island.Name && !route.ToIsland.empty()) {
                reader.Fail("ToIsland", "a route must sail to another island");
            }
            if (key && !reader.HasFailed()) {
                route.Key = *key;
                // Copies the names before the next line moves the route away.
                world.routes.push_back({reader.Label(), island.Name, route.ToIsland, route.ToDock});
                island.BoatRoutes.push_back(std::move(route));
            }
        });
    }

    const DesignFile& file;
    const DesignData& design;
    WorldChecks& world;
    Errors& errors;
    IslandDesign island;
    std::vector<TileEntry> tiles;
    std::vector<BuildingEntry> buildings;
};

// Runs after the last file, as a route may sail to an island whose file is read later. The dock is
// looked up only when the island exists, so one wrong island name gives one message.
void CheckRoutes(const std::vector<IslandDesign>& islands, const WorldChecks& world, Errors& errors) {
    for (const PendingRoute& route : world.routes) {
        const auto target = std::find_if(islands.begin(), islands.end(),
                                         [&](const IslandDesign& island) { return island.Name == route.toIsland; });
        if (target == islands.end()) {
            errors.push_back(FieldError(route.label, "ToIsland", "no island named " + Quoted(route.toIsland)));
        } else if (target->FindDock(route.toDock) == nullptr) {
            errors.push_back(FieldError(route.label, "ToDock",
                                        "no dock of " + Quoted(route.toIsland) + " with key " + Quoted(route.toDock)));
        }
    }
}

// Names are unique and indices run 0, 1, 2 ... once the islands are sorted by index.
void CheckOrder(std::vector<IslandDesign>& islands, const std::vector<std::string>& files, Errors& errors) {
    // Sorts positions instead of islands, since files[i] belongs to islands[i] and the two must
    // still match while the messages are made.
    std::vector<std::size_t> order(islands.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return islands[a].Index < islands[b].Index; });
    for (std::size_t position = 0; position < order.size(); ++position) {
        const IslandDesign& island = islands[order[position]];
        const std::string label = files[order[position]] + ": section " + Quoted("Island");
        // With indices 0, 2 and 2, the island sorted to position 1 has 2 where 1 is expected and
        // is reported, while the last one matches position 2.
        if (island.Index != static_cast<std::int32_t>(position)) {
            errors.push_back(FieldError(label, "Index",
                                        "expected " + std::to_string(position) +
                                            ": the islands' indices run 0, 1, 2 ... without gaps or repeats"));
        }
        // Looks only at islands of earlier files, so two with the same name are reported once,
        // against the later file.
        for (std::size_t other = 0; other < order[position]; ++other) {
            if (islands[other].Name == island.Name) {
                errors.push_back(FieldError(label, "Name", "repeats the name of the island of " + files[other]));
            }
        }
    }
    std::vector<IslandDesign> sorted;
    sorted.reserve(islands.size());
    for (const std::size_t index : order) {
        sorted.push_back(std::move(islands[index]));
    }
    islands = std::move(sorted);
}

std::vector<std::string> IslandFiles(const std::filesystem::path& folder, Errors& errors) {
    std::vector<std::string> names;
    std::error_code failure;
    // With an error code the iterator starts at its end when the folder cannot be opened, so the
    // loop is skipped and the failure reported below. Subfolders are not entered, and the
    // extension must be ".json" in lower case.
    for (const auto& entry : std::filesystem::directory_iterator(folder / "islands", failure)) {
        if (entry.is_regular_file(failure) && entry.path().extension() == ".json") {
            names.push_back("islands/" + entry.path().filename().string());
        }
    }
    if (failure) {
        errors.push_back("islands: cannot read the folder: " + failure.message());
    } else if (names.empty()) {
        errors.push_back("islands: no island files; the game needs at least one island");
    }
    // Directory order is unspecified. Sorting fixes which file is read first, and with it which of
    // two repeated keys is blamed.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

// The result holds either islands in index order, so that Islands[i].Index is i, or no island and
// at least one error.
IslandsLoadResult LoadIslands(const std::filesystem::path& folder, const DesignData& design) {
    IslandsLoadResult result;
    WorldChecks world;
    std::vector<std::string> files;
    for (const std::string& name : IslandFiles(folder, result.Errors)) {
        const DesignFile file(folder, name, true,
                              {"Island", "Tiles", "Buildings", "MapObjects", "LyingItems", "ItemSpawners", "Docks",
                               "BoatRoutes"},
                              result.Errors);
        if (!file.IsRead()) {
            continue;
        }
        if (std::optional<IslandDesign> island = IslandFileLoader(file, design, world, result.Errors).Load()) {
            result.Islands.push_back(std::move(*island));
            // Added in step with result.Islands; CheckOrder relies on the two lists having the
            // same positions.
            files.push_back(name);
        }
    }
    // If a file had failed, its island would be absent here, and sound routes to it and the
    // indices after it would be reported as wrong.
    if (result.Errors.empty()) {
        CheckRoutes(result.Islands, world, result.Errors);
        CheckOrder(result.Islands, files, result.Errors);
    }
    if (!result.Errors.empty()) {
        for (const std::string& error : result.Errors) {
            engine::Log::Error(error);
        }
        engine::Log::Error("islands in " + (folder / "islands").string() + ": " +
                           std::to_string(result.Errors.size()) + " error(s), no island loaded");
        // CheckRoutes and CheckOrder can fail with every island already gathered, so the list is
        // emptied here.
        result.Islands.clear();
        return result;
    }
    engine::Log::Info("islands loaded: " + std::to_string(result.Islands.size()));
    return result;
}

} // namespace content
