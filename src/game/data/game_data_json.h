#pragma once

#include <string>
#include <string_view>

#include "game/data/game_data.h"

namespace game {

// The saved record's JSON form: one compact object whose keys are the field names, in field
// order; enumerations as integers, positions as {"x","y","z"}, floats written so they read
// back bit for bit, 64-bit ticks as exact integers.
[[nodiscard]] std::string ToJson(const GameData& data);

// What a stored text turned out to hold.
enum class SavedTextKind {
    Empty,   // nothing stored: the caller keeps the record it has
    Invalid, // not JSON, or JSON whose root is not an object
    Record,  // a record was read (possibly with some values replaced by defaults)
};

struct GameDataReadResult {
    SavedTextKind Kind = SavedTextKind::Empty;
    // The record read; a freshly constructed one unless Kind is Record.
    GameData Data;
    // True when reading dropped or defaulted anything: the text holds more than Data does.
    bool Repaired = false;
};

// Reads leniently so an old or damaged save still loads: absent keys and absent nested
// records or lists keep their constructed defaults, unknown keys are ignored, and a value of
// the wrong type (also null, a fraction or an out-of-range number where a whole number
// belongs, a whole number outside 32 bits, an unknown BuildingState) keeps its default. A
// list entry of the wrong type is dropped. Each such value is logged as a warning naming its
// path, e.g. "GameData.WorldData.Factories[2].LastProductionTime".
[[nodiscard]] GameDataReadResult GameDataFromJson(std::string_view text);

} // namespace game
