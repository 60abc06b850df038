/*
 * Picks the next single step toward an item, a sale or an upgrade, as a spot to stand on, a button
 * to tap or an object to gather from. Buying checks the price first and hands what is lacking to
 * Obtain, which tries ready goods, a factory, gathering and finally selling. Nothing is stored
 * between calls: a longer errand goes on because each call reads a newer view, so a walk to the
 * market turns into a tap once a sell button is listed. An empty result means no step was found.
 * Goals hold their texts as string views, so the view and the names passed in must outlive them.
 */
#include "app/bot_economy.h"

#include <algorithm>
#include <string>

namespace app {

namespace {

// Standing this near a point's middle is well inside it.
constexpr float PointDistance = 0.35f;
// A drag moves a scroll view by this share of its height.
constexpr float ScrollShare = 0.3f;

// The kind is Deliver for markets, town halls and take spots too, since all of them need the
// character to walk there and stand still.
[[nodiscard]] BotGoal Visit(const engine::Vector3& point, std::string_view doing, std::string_view itemName) {
    return {BotGoal::Kind::Deliver, point, PointDistance, doing, itemName};
}

// Taps the button, or first drags its scroll view a little way toward it.
[[nodiscard]] BotGoal Tap(const BotView::Button& button, std::string_view doing) {
    BotGoal goal{BotGoal::Kind::Tap, {}, 0.0f, doing, button.forName};
    goal.tapAt = button.screen;
    if (!button.visible) {
        goal.doing = "scrolling a window for";
        // The drag starts at the middle of the scroll view, because the button itself is out of
        // sight. With a view 400 high and the button below its middle, dragBy is (0, 120);
        // repeated calls scroll on until the button is visible.
        goal.tapAt = button.viewCentre;
        // Dragging up brings up what lies below the view.
        const float toward = button.screen.y < button.viewCentre.y ? 1.0f : -1.0f;
        goal.dragBy = {0.0f, toward * ScrollShare * button.viewHeight};
    }
    return goal;
}

// Gives the first match, or null when there is none. The pointer leads into `buttons`, so it holds
// only while that vector is unchanged.
[[nodiscard]] const BotView::Button* FindButton(const std::vector<BotView::Button>& buttons, const std::string& name) {
    const auto found = std::find_if(buttons.begin(), buttons.end(),
                                    [&](const BotView::Button& button) { return button.forName == name; });
    return found != buttons.end() ? &*found : nullptr;
}

// Looks at objects only: an item that merely lies about or comes from a take spot does not count
// as gathered here.
[[nodiscard]] bool Gathered(const BotView& view, const std::string& itemName) {
    return std::any_of(view.harvestables.begin(), view.harvestables.end(),
                       [&](const BotView::Harvestable& object) { return object.itemName == itemName; });
}

[[nodiscard]] bool Full(const BotView& view) { return view.bagCount >= view.capacity; }

// Feeds the factory that makes `itemName` and takes what it makes, for `need` more of it.
[[nodiscard]] std::optional<BotGoal> Produce(const BotView& view, const BotMemory& memory,
                                             const BotView::FactorySpot& factory, int need) {
    // At least 1, or an empty bag would pass for a full load of input in the checks below.
    const int perCycle = std::max(factory.in.count, 1);
    const int carried = view.BagCount(factory.in.itemName);
    // Input for the cycles still needed, beyond what the factory holds, as far as it has room.
    const int cycles = (need + std::max(factory.out.count, 1) - 1) / std::max(factory.out.count, 1);
    // Cycles are rounded up. For 5 more at 2 per cycle, 3 cycles are needed; at 3 input each that
    // is 9, less 2 already held, so 7 are to be brought if the room allows.
    const int toBring = std::min(std::max(cycles * perCycle - factory.held, 0), factory.room);
    // Feeding waits for the whole load, to save walks, unless a full bag can take no more. Less
    // than one cycle's input is never carried over, as it could not start a cycle by itself.
    if (carried >= perCycle && factory.room >= perCycle && (carried >= toBring || Full(view))) {
        return Visit(factory.position, "feeding a factory with", factory.in.itemName);
    }
    // This comes before gathering, so a factory that holds enough for one cycle is waited for even
    // when later cycles still lack input.
    if (factory.held >= perCycle || toBring <= 0) {
        // It works on what it holds: wait at its output.
        for (const BotView::TakeSpot& take : view.takeSpots) {
            if (take.itemName == factory.out.itemName) {
                return Visit(take.position, "waiting for a factory's", take.itemName);
            }
        }
        return std::nullopt;
    }
    if (!Full(view)) {
        return GatherGoal(view, memory, factory.in.itemName);
    }
    return std::nullopt;
}

// Sells at the market what the bot gathers here, for the market's payment.
[[nodiscard]] std::optional<BotGoal> Earn(const BotView& view, const BotMemory& memory) {
    if (view.markets.empty()) {
        return std::nullopt;
    }
    // A listed button is used at once, even with a half-empty bag. Items that no object here gives
    // are passed over, so goods brought from elsewhere are not sold for money.
    for (const BotView::Button& button : view.sellButtons) {
        if (Gathered(view, button.forName) && view.BagCount(button.forName) > 0) {
            return Tap(button, "selling");
        }
    }
    const bool holdsGoods = std::any_of(view.bag.begin(), view.bag.end(), [&](const BotView::Wanted& entry) {
        return entry.count > 0 && Gathered(view, entry.itemName);
    });
    if (Full(view) && holdsGoods) {
        return Visit(view.markets.front(), "going to sell at the market", {});
    }
    // What most objects here give sells best in bulk.
    const BotView::Harvestable* common = nullptr;
    // Only a strictly larger count replaces the choice, so on a tie the item listed first wins:
    // wood, stone, stone, wood gives wood.
    int most = 0;
    for (const BotView::Harvestable& object : view.harvestables) {
        const auto same = std::count_if(view.harvestables.begin(), view.harvestables.end(),
                                        [&](const BotView::Harvestable& other) { return other.itemName == object.itemName; });
        if (static_cast<int>(same) > most) {
            most = static_cast<int>(same);
            common = &object;
        }
    }
    if (common != nullptr && !Full(view)) {
        return GatherGoal(view, memory, common->itemName);
    }
    return holdsGoods ? std::optional(Visit(view.markets.front(), "going to sell at the market", {})) : std::nullopt;
}

// Where `need` more of `itemName` come from on this island.
[[nodiscard]] std::optional<BotGoal> Obtain(const BotView& view, const BotMemory& memory, const std::string& itemName,
                                            int need) {
    // The end check in `feeding` must stay first, because the iterator may be read only when a
    // factory makes the item.
    const auto factory = std::find_if(view.factories.begin(), view.factories.end(),
                                      [&](const BotView::FactorySpot& spot) { return spot.out.itemName == itemName; });
    const bool feeding = factory != view.factories.end() && view.BagCount(factory->in.itemName) >= factory->in.count &&
                         factory->room >= factory->in.count;
    if (Full(view)) {
        // No room for what is sought: give the factory its input, or sell what was gathered, first.
        if (feeding) {
            return Visit(factory->position, "feeding a factory with", factory->in.itemName);
        }
        if (std::optional<BotGoal> selling = Earn(view, memory)) {
            return selling;
        }
    }
    // Ready goods come before the factory, so what is already made is collected before more input
    // is brought.
    for (const BotView::TakeSpot& take : view.takeSpots) {
        if (take.itemName == itemName && take.count > 0) {
            return Visit(take.position, "taking", take.itemName);
        }
    }
    if (factory != view.factories.end()) {
        return Produce(view, memory, *factory, need);
    }
    // With no factory to feed, an empty take spot is still waited at, and this is preferred to
    // gathering the same item.
    for (const BotView::TakeSpot& take : view.takeSpots) {
        if (take.itemName == itemName) {
            return Visit(take.position, "waiting for", take.itemName);
        }
    }
    if (Gathered(view, itemName)) {
        return GatherGoal(view, memory, itemName);
    }
    // Nothing here gives the item directly, as with a payment, so the way left is to sell.
    return Earn(view, memory);
}

// Buys the upgrade's next level at this island's town hall, first getting its price.
[[nodiscard]] std::optional<BotGoal> Buy(const BotView& view, const BotMemory& memory, const BotView::Upgrade& upgrade) {
    // The price is checked on every call: with 30 of 50 in the bag, Obtain is asked for 20, and
    // only at 50 does the bot look for the button or walk to the town hall.
    if (view.BagCount(upgrade.price.itemName) >= upgrade.price.count) {
        if (const BotView::Button* buy = FindButton(view.buyButtons, upgrade.name)) {
            return Tap(*buy, "buying");
        }
        if (view.townHalls.empty()) {
            return std::nullopt;
        }
        return Visit(view.townHalls.front(), "going to the town hall to buy", upgrade.name);
    }
    return Obtain(view, memory, upgrade.price.itemName, upgrade.price.count - view.BagCount(upgrade.price.itemName));
}

} // namespace

std::optional<BotGoal> ObtainGoal(const BotView& view, const BotMemory& memory, const std::string& itemName, int need) {
    return Obtain(view, memory, itemName, need);
}

// An empty name means any goods gathered here will do.
std::optional<BotGoal> SellGoal(const BotView& view, const BotMemory& memory, const std::string& itemName) {
    if (itemName.empty()) {
        return Earn(view, memory);
    }
    if (const BotView::Button* sell = FindButton(view.sellButtons, itemName); sell != nullptr && view.BagCount(itemName) > 0) {
        return Tap(*sell, "selling");
    }
    // An item that can still be gathered here is collected until the bag is full, so one trip
    // sells more; one that cannot is taken to the market straight away.
    if (view.BagCount(itemName) > 0 && !view.markets.empty() && (Full(view) || !Gathered(view, itemName))) {
        return Visit(view.markets.front(), "going to sell at the market", itemName);
    }
    return Obtain(view, memory, itemName, 1);
}

// Empty for an unknown name, and for an upgrade that is locked, at its top level or without a
// price.
std::optional<BotGoal> BuyGoal(const BotView& view, const BotMemory& memory, const std::string& upgradeName) {
    for (const BotView::Upgrade& upgrade : view.upgrades) {
        if (upgrade.name == upgradeName && !upgrade.locked && !upgrade.top && !upgrade.price.itemName.empty()) {
            return Buy(view, memory, upgrade);
        }
    }
    return std::nullopt;
}

BotGoal TapGoal(const BotView::Button& button, std::string_view doing) { return Tap(button, doing); }

BotGoal VisitGoal(const engine::Vector3& point, std::string_view doing, std::string_view itemName) {
    return Visit(point, doing, itemName);
}

// Buys only first levels, in the order of the view's list. An upgrade that yields no step now is
// skipped, so it does not hold up those after it.
std::optional<BotGoal> ChooseEconomyGoal(const BotView& view, const BotMemory& memory) {
    if (view.townHalls.empty()) {
        return std::nullopt;
    }
    for (const BotView::Upgrade& upgrade : view.upgrades) {
        if (upgrade.level > 0 || upgrade.locked || upgrade.top || upgrade.price.itemName.empty()) {
            continue;
        }
        if (std::optional<BotGoal> goal = Buy(view, memory, upgrade)) {
            return goal;
        }
    }
    return std::nullopt;
}

} // namespace app
