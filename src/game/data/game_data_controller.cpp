/*
 * Binds the generic saved-record owner to the game's JSON functions, translating their read result
 * into the framework's kinds.
 */
#include "game/data/game_data_controller.h"

#include "game/data/game_data_json.h"

namespace game {

void GameDataController::Awake() {
    // Set before the base Awake, so anything that runs from there already finds Instance.
    instance = SelfRef<GameDataController>();
    SavableData::Awake();
}

std::string GameDataController::Serialize(const GameData& record) const { return ToJson(record); }

Quillon::SavedRecord<GameData> GameDataController::Parse(const std::string& text) const {
    GameDataReadResult read = GameDataFromJson(text);
    using Kind = Quillon::SavedRecord<GameData>::Kind;
    switch (read.Kind) {
    // Repaired travels along, telling the base that values were defaulted or dropped.
    case SavedTextKind::Record: return {Kind::Record, std::move(read.Data), read.Repaired};
    case SavedTextKind::Invalid: return {Kind::Invalid, {}};
    case SavedTextKind::Empty: break;
    }
    return {Kind::Empty, {}};
}

} // namespace game
