/*
 * Looks up an island's tiles, buildings and docks by scanning its lists from the front, and makes
 * the text a tile is saved under.
 */
#include "content/island_design.h"

#include <algorithm>

namespace content {

namespace {

template <typename Design, typename Match>
const Design* FindFirst(const std::vector<Design>& designs, Match match) {
    // The pointer returned below leads into the list itself, so it can dangle once that list
    // grows; null means no match.
    const auto found = std::find_if(designs.begin(), designs.end(), match);
    return found == designs.end() ? nullptr : &*found;
}

} // namespace

const TileDesign* IslandDesign::FindTile(const HexCoord& place) const {
    return FindFirst(Tiles, [&](const TileDesign& tile) { return tile.Place == place; });
}

const BuildingDesign* IslandDesign::FindBuilding(std::string_view key) const {
    return FindFirst(Buildings, [&](const BuildingDesign& building) { return building.Key == key; });
}

const DockDesign* IslandDesign::FindDock(std::string_view key) const {
    return FindFirst(Docks, [&](const DockDesign& dock) { return dock.Key == key; });
}

std::string TileKey(std::string_view island, const HexCoord& place) {
    return std::string(island) + "/Tile " + std::to_string(place.q) + "," + std::to_string(place.r);
}

} // namespace content
