/*
 * Turns the running mission, as the view shows it, into the bot's next goal, or into none.
 * ChooseMissionGoal puts the continue button first and then picks by the mission's task. The
 * factory tasks find their factory by the arrow, and Take falls back on Feed when there is no
 * output to take or wait for.
 */
#include "app/bot_missions.h"

#include <algorithm>

#include "app/bot_economy.h"
#include "engine/math/horizontal_distance.h"

namespace app {

namespace {

using Task = BotView::Mission::Task;

// With no bag in the view both counts are 0, which passes as full.
[[nodiscard]] bool Full(const BotView& view) { return view.bagCount >= view.capacity; }

// The factory whose input point lies nearest the arrow's target.
[[nodiscard]] const BotView::FactorySpot* TargetFactory(const BotView& view) {
    if (!view.mission.target || view.factories.empty()) {
        return nullptr;
    }
    // Of factories equally near, the first in the list wins. The pointer lasts only while that
    // list stays unchanged.
    return &*std::min_element(view.factories.begin(), view.factories.end(), [&](const auto& a, const auto& b) {
        return engine::HorizontalDistance(a.position, *view.mission.target) <
               engine::HorizontalDistance(b.position, *view.mission.target);
    });
}

[[nodiscard]] std::optional<BotGoal> Feed(const BotView& view, const BotMemory& memory, const BotView::FactorySpot& factory) {
    // Asked before the test for a full bag, so a full bag holding enough input goes to the factory
    // and not to market. A count of 0 still asks for one item.
    if (view.BagCount(factory.in.itemName) >= std::max(factory.in.count, 1) && factory.room > 0) {
        return VisitGoal(factory.position, "feeding a factory with", factory.in.itemName);
    }
    if (Full(view)) {
        return SellGoal(view, memory, {});
    }
    return GatherGoal(view, memory, factory.in.itemName);
}

[[nodiscard]] std::optional<BotGoal> Take(const BotView& view, const BotMemory& memory, const BotView::FactorySpot& factory) {
    for (const BotView::TakeSpot& take : view.takeSpots) {
        // An empty pile is still worth a visit when the factory holds input for a cycle: at 3 per
        // cycle, 3 held means waiting here and 2 held means feeding.
        if (take.itemName == factory.out.itemName && (take.count > 0 || factory.held >= factory.in.count)) {
            return VisitGoal(take.position, "taking a factory's", take.itemName);
        }
    }
    return Feed(view, memory, factory);
}

} // namespace

std::optional<BotGoal> ChooseMissionGoal(const BotView& view, const BotMemory& memory) {
    if (view.continueButton) {
        return TapGoal(*view.continueButton, "going on to the next mission");
    }
    const BotView::Mission& mission = view.mission;
    switch (mission.task) {
    case Task::Gather:
        return Full(view) ? SellGoal(view, memory, {}) : GatherGoal(view, memory, mission.itemName);
    case Task::FeedFactory:
        if (const BotView::FactorySpot* factory = TargetFactory(view)) {
            return Feed(view, memory, *factory);
        }
        return std::nullopt;
    case Task::TakeFromFactory:
        if (const BotView::FactorySpot* factory = TargetFactory(view)) {
            return Take(view, memory, *factory);
        }
        return std::nullopt;
    case Task::Sell: return SellGoal(view, memory, mission.itemName);
    case Task::Sail:
        if (mission.target) {
            return BotGoal{BotGoal::Kind::Sail, *mission.target, 0.35f, "taking the boat, as the mission asks", {}};
        }
        return std::nullopt;
    case Task::Upgrade: return BuyGoal(view, memory, mission.upgradeName);
    case Task::Build:
    case Task::None: return std::nullopt;
    }
    return std::nullopt;
}

} // namespace app
