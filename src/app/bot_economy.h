#pragma once

#include <optional>

#include "app/autoplay_bot.h"
#include "app/bot_view.h"

namespace app {

// What the bot does for the island's economy once no construction here can progress: it buys every
// upgrade the island's town hall offers once, in the window's order. For the price it gathers, feeds
// the factory that makes it and takes the output, takes a generator's crop, or sells what it gathers
// at the market for what nothing here makes. Upgrades bought once, locked ones and those priced in
// what the island cannot give are passed over. Nothing when there is nothing left to buy here.
[[nodiscard]] std::optional<BotGoal> ChooseEconomyGoal(const BotView& view, const BotMemory& memory);

} // namespace app
