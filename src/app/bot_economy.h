#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/autoplay_bot.h"
#include "app/bot_view.h"

namespace app {

// What the bot does for the island's economy once no construction here can progress: it buys every
// upgrade the island's town hall offers once, in the window's order. For the price it gathers, feeds
// the factory that makes it and takes the output, takes a generator's crop, or sells what it gathers
// at the market for what nothing here makes. Upgrades bought once, locked ones and those priced in
// what the island cannot give are passed over. Nothing when there is nothing left to buy here.
[[nodiscard]] std::optional<BotGoal> ChooseEconomyGoal(const BotView& view, const BotMemory& memory);

// The steps of the economy for other plans (a mission's): where `need` more of an item come from;
// selling an item at the market (what was gathered, when no item is named); buying an upgrade's next
// level; tapping a button; standing on a point.
[[nodiscard]] std::optional<BotGoal> ObtainGoal(const BotView& view, const BotMemory& memory,
                                                const std::string& itemName, int need);
[[nodiscard]] std::optional<BotGoal> SellGoal(const BotView& view, const BotMemory& memory, const std::string& itemName);
[[nodiscard]] std::optional<BotGoal> BuyGoal(const BotView& view, const BotMemory& memory,
                                             const std::string& upgradeName);
[[nodiscard]] BotGoal TapGoal(const BotView::Button& button, std::string_view doing);
[[nodiscard]] BotGoal VisitGoal(const engine::Vector3& point, std::string_view doing, std::string_view itemName);

} // namespace app
