// Feeds any text to the saved-record reader. Whatever it accepts as a record must survive a write
// and a second read unchanged: the game writes what it read at the next save, so a record that
// changes on the way round would drift a little further at every start.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "game/data/game_data_json.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Every damaged input logs warnings; on stderr they would bury the fuzzer's own report.
    engine::Log::SetStderrEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    const game::GameDataReadResult first = game::GameDataFromJson(text);
    if (first.Kind != game::SavedTextKind::Record) {
        return 0;
    }
    const std::string written = game::ToJson(first.Data);
    const game::GameDataReadResult second = game::GameDataFromJson(written);
    if (second.Kind != game::SavedTextKind::Record || game::ToJson(second.Data) != written) {
        __builtin_trap();
    }
    return 0;
}
