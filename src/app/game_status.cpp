/*
 * Copies the state of the running game into a plain GameStatus and prints it as one JSON line or
 * one readable line. ReadGameStatus takes the world's counts from the saved record, through
 * ReadWorld, and the bag totals, player and mission from their live controllers; whichever of
 * these is absent leaves its fields at their defaults. The writers work from that copy, except
 * that the prose one reads the frame count itself.
 */
#include "app/game_status.h"

#include <algorithm>
#include <iomanip>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/platform/json_text_writer.h"
#include "game/characters/character_controller.h"
#include "game/data/game_data_controller.h"
#include "game/items/bag_controller.h"
#include "game/missions/mission_controller.h"

namespace app {

namespace {

// Whether markets pay with `item`: some kind of the catalogue sells for it.
bool IsPayment(const game::ItemType* item) {
    const game::BagController* bag = game::BagController::Instance();
    // Without a bag controller or its item list nothing counts as payment, so the coin total stays
    // 0 even when the record lists entries.
    if (item == nullptr || bag == nullptr || bag->itemList == nullptr) {
        return false;
    }
    const auto& kinds = bag->itemList->Items;
    // Items are matched by address, not by name, so the saved entry must point at the same
    // ItemType object as the catalogue's ExchangeItem. Null slots in the catalogue are skipped.
    return std::any_of(kinds.begin(), kinds.end(), [&](const game::ItemType* kind) {
        return kind != nullptr && kind->Salable && kind->ExchangeItem == item;
    });
}

void ReadWorld(GameStatus& status) {
    game::GameDataController* owner = game::GameDataController::Instance();
    const game::GameData* record = owner != nullptr ? owner->Data() : nullptr;
    // Leaves the status as it came, with zero counts and empty lists.
    if (record == nullptr) {
        return;
    }
    const game::WorldData& world = record->WorldData;
    status.island = world.CurrentIslandIndex;
    status.tiles = static_cast<int>(world.CompletedTileList.size());
    status.buildings = static_cast<int>(world.CompletedBuildingList.size());
    status.workers = static_cast<int>(world.WorkerList.size());
    for (const game::ItemData& entry : record->Bag.Items) {
        status.bag.emplace_back(entry.ItemName, entry.Count);
        // Entries of different payment items add up: 5 of a plain item and 12 of one that
        // something sells for give 12 coins.
        status.coins += IsPayment(entry.Item) ? entry.Count : 0;
    }
    for (const game::UpgradableValueData& value : record->UpgradableValues) {
        status.upgrades.emplace_back(value.ValueName, value.Level);
    }
    for (const game::StorageData& storage : world.StorageList) {
        status.storages.emplace_back(storage.BuildKey, storage.ItemData.Count);
    }
}

std::string JsonString(const std::string& text) {
    std::string out;
    if (!engine::AppendJsonString(out, text)) {
        // Not UTF-8: no item name of the game is, but the line must stay valid JSON.
        out = "\"?\"";
    }
    return out;
}

void WriteCounts(std::ostream& out, const std::vector<std::pair<std::string, int>>& counts) {
    out << '{';
    for (std::size_t i = 0; i < counts.size(); ++i) {
        // An empty list gives {}, and two entries give {"a":5,"b":12}.
        out << (i == 0 ? "" : ",") << JsonString(counts[i].first) << ':' << counts[i].second;
    }
    out << '}';
}

} // namespace

GameStatus ReadGameStatus(double simulatedSeconds) {
    GameStatus status;
    status.simulatedSeconds = simulatedSeconds;
    status.gameTime = engine::Time::GameTimeAsDouble();
    ReadWorld(status);
    if (const game::BagController* bag = game::BagController::Instance()) {
        status.bagCount = bag->GetCount();
        status.capacity = bag->GetCapacity();
    }
    if (const game::CharacterController* player = game::CharacterController::Instance()) {
        status.player = player->GetTransform().Position();
    }
    // The running mission's index, as its panel numbers it less one; none between missions.
    if (game::MissionController* missions = game::MissionController::Instance();
        missions != nullptr && missions->CurrentMissionInfo() != nullptr) {
        // The optional keeps index 0, the first mission, apart from no mission.
        status.mission = missions->CurrentMissionData().MissionIndex;
    }
    return status;
}

void WriteStatusJson(std::ostream& out, const GameStatus& status) {
    out << "{\"t\":" << status.simulatedSeconds << ",\"time\":" << status.gameTime << ",\"island\":" << status.island
        << ",\"mission\":";
    if (status.mission) {
        out << *status.mission;
    } else {
        out << "null";
    }
    out << ",\"bag\":";
    WriteCounts(out, status.bag);
    out << ",\"capacity\":" << status.capacity << ",\"tiles\":" << status.tiles << ",\"buildings\":" << status.buildings
        << ",\"workers\":" << status.workers << ",\"player\":";
    if (status.player) {
        out << '[' << status.player->x << ',' << status.player->y << ',' << status.player->z << ']';
    } else {
        out << "null";
    }
    out << ",\"coins\":" << status.coins << ",\"upgrades\":";
    WriteCounts(out, status.upgrades);
    out << ",\"storages\":";
    WriteCounts(out, status.storages);
    out << "}\n";
}

void WriteStatusProse(std::ostream& out, const GameStatus& status) {
    // The frame count is read now rather than from the status, so the line agrees with itself only
    // when written in the frame the status was read.
    out << "second " << status.simulatedSeconds << ": frame " << engine::Time::FrameCount() << ", game time "
        << status.gameTime << " s, bag " << status.bagCount << "/" << status.capacity;
    for (const auto& [name, count] : status.bag) {
        // The name is a reference into the pair, so its address equals the first entry's only on
        // the first pass, which opens the bracket: (5 a, 12 b).
        out << (&name == &status.bag.front().first ? " (" : ", ") << count << " " << name;
    }
    if (!status.bag.empty()) {
        out << ")";
    }
    out << ", " << status.tiles << " tiles, " << status.buildings << " buildings, " << status.workers << " workers";
    if (status.player) {
        // These manipulators stick to the stream. Putting back the default format and 6 digits
        // lets the next line print 61 seconds as 61, not 61.00.
        out << std::fixed << std::setprecision(2) << ", player at (" << status.player->x << ", " << status.player->y
            << ", " << status.player->z << ")" << std::defaultfloat << std::setprecision(6);
    }
    out << '\n';
}

} // namespace app
