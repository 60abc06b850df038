#pragma once

#include <optional>

#include "app/autoplay_bot.h"
#include "app/bot_view.h"

namespace app {

// What the running mission asks, done the way its panel and arrow say: the completed panel's
// continue button is tapped; a gathering mission harvests its item; a factory's missions feed the
// factory the arrow points at or take its output; a selling mission sells its item at the market; a
// boat mission walks onto the dock the arrow points at; an upgrade mission buys its upgrade. Nothing
// for a building or tile mission (the construction the bot does anyway) or without a mission.
[[nodiscard]] std::optional<BotGoal> ChooseMissionGoal(const BotView& view, const BotMemory& memory);

} // namespace app
