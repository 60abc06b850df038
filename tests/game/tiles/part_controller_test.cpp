/*
 * Tests how a value between 0 and 1 decides which of ten pieces are switched on. The fixture
 * builds the pile and turns the show and hide events into lists of piece numbers. The tests set or
 * reset the value, then compare those lists, the active count and the objects themselves. These
 * can differ for a while, because events and count change at once while an animated piece needs
 * some frames to finish.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "game/tiles/part_controller.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;

class PartControllerTest : public ::testing::Test {
protected:
    // The pieces are switched on when created, and the parts count as active from the start. Ten
    // of them make each tenth of the value worth one piece.
    PartControllerTest() {
        std::vector<game::PartController::Part> parts;
        for (int i = 0; i < 10; ++i) {
            engine::GameObject& piece = scene.CreateGameObject("Piece " + std::to_string(i), &pile.GetTransform());
            pieces.push_back(&piece);
            parts.emplace_back().partObject = piece.SelfRef();
        }
        controller.SetParts(std::move(parts));
        controller.OnActivePart.AddListener([this](engine::Transform& t) { shownEvents.push_back(Index(t)); });
        controller.OnDeactivePart.AddListener([this](engine::Transform& t) { hiddenEvents.push_back(Index(t)); });
    }

    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) {
            runtime.Step(Frame);
        }
    }

    // The events pass a transform, so it is matched by address to get the number of the piece. The
    // result is -1 for a transform that is not in the pile.
    int Index(const engine::Transform& transform) const {
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (&pieces[i]->GetTransform() == &transform) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // Indices of the pieces switched on.
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (pieces[i]->ActiveSelf()) {
                shown.push_back(static_cast<int>(i));
            }
        }
        return shown;
    }

    // Lets a test check a second change on its own, without the events of the first.
    void ClearEvents() {
        shownEvents.clear();
        hiddenEvents.clear();
    }

    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Game");
    engine::GameObject& pile = scene.CreateGameObject("Pile");
    game::PartController& controller = pile.AddComponent<game::PartController>();
    std::vector<engine::GameObject*> pieces;
    std::vector<int> shownEvents;
    std::vector<int> hiddenEvents;
};

// One setting of the value and the two counting flags, with the numbers of the pieces that should
// stay on.
struct ShareCase {
    const char* name;
    float value;
    bool ceiling;
    bool reverse;
    std::vector<int> shown;
};

// Uses the bare parameter interface because the fixture already derives from Test, and
// TestWithParam would bring in that base a second time.
class PartShares : public PartControllerTest, public ::testing::WithParamInterface<ShareCase> {};

TEST_P(PartShares, ShowTheCountedPieces) {
    const ShareCase& c = GetParam();
    controller.ceiling = c.ceiling;
    controller.reverse = c.reverse;

    controller.SetValue(c.value);

    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(controller.ActivePartCount(), static_cast<int>(c.shown.size()));
    // Every piece started counted as active, so each one left out was hidden with an event.
    EXPECT_EQ(hiddenEvents.size(), 10 - c.shown.size());
    EXPECT_TRUE(shownEvents.empty());
}

// A quarter of ten pieces is 2.5, which gives 2 when cut and 3 with the ceiling flag. Reverse
// counts from the far end, so the same 2 pieces are 8 and 9. Values outside 0 to 1 are clamped, so
// 5 shows all ten and -1 shows none.
INSTANTIATE_TEST_SUITE_P(
    PartControllerTest, PartShares,
    ::testing::Values(ShareCase{"QuarterTruncated", 0.25f, false, false, {0, 1}},
                      ShareCase{"QuarterCeiling", 0.25f, true, false, {0, 1, 2}},
                      ShareCase{"QuarterReverse", 0.25f, false, true, {8, 9}},
                      ShareCase{"AboveOneShowsAll", 5.0f, false, false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
                      ShareCase{"BelowZeroShowsNone", -1.0f, false, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Both animations are on to show that a reset ignores them: pieces switch at once, at full scale
// and without events. The value is clamped here too, so 7 is kept as 1.
TEST_F(PartControllerTest, ResetToZeroSwitchesEveryPieceOffSilently) {
    controller.activeAnimation = true;
    controller.passiveAnimation = true;

    controller.ResetParts(0.0f);

    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(controller.ActivePartCount(), 0);
    EXPECT_TRUE(hiddenEvents.empty());
    EXPECT_EQ(controller.Value(), 0.0f);

    controller.ResetParts(7.0f);
    EXPECT_EQ(controller.Value(), 1.0f);
    EXPECT_EQ(Shown().size(), 10u);
    EXPECT_EQ(pieces[4]->GetTransform().LocalScale(), engine::Vector3(1.0f));
    EXPECT_TRUE(shownEvents.empty());
}

TEST_F(PartControllerTest, RaisingTheValuePopsTheNewPiecesInOrder) {
    controller.activeAnimation = true;
    // Puts two pieces on without events, so the lists checked below hold only what the next call
    // causes.
    controller.ResetParts(0.2f);

    controller.SetValue(0.4f);

    EXPECT_EQ(shownEvents, (std::vector<int>{2, 3}));
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3}));
    // A new piece is switched on at scale zero and grows from there, so it is active before it can
    // be seen. Twenty frames, a third of a second, are enough for it to reach full size.
    EXPECT_EQ(pieces[3]->GetTransform().LocalScale(), engine::Vector3(0.0f));
    Steps(20);
    EXPECT_EQ(pieces[3]->GetTransform().LocalScale(), engine::Vector3(1.0f));

    ClearEvents();
    // Setting the same value again changes no piece, so it must raise no events.
    controller.SetValue(0.4f);
    EXPECT_TRUE(shownEvents.empty());
    EXPECT_TRUE(hiddenEvents.empty());
}

TEST_F(PartControllerTest, HiddenPiecesPopOutBeforeSwitchingOff) {
    controller.passiveAnimation = true;

    controller.SetValue(0.5f);

    // The events and the count come with the call, before any frame has run. The objects stay on
    // until their tween ends, between 12 and 20 frames later.
    EXPECT_EQ(hiddenEvents, (std::vector<int>{5, 6, 7, 8, 9}));
    EXPECT_EQ(controller.ActivePartCount(), 5);
    Steps(12);
    // In-back swells a little before it shrinks, so look late in the tween.
    EXPECT_TRUE(pieces[9]->ActiveSelf());
    EXPECT_LT(pieces[9]->GetTransform().LocalScale().x, 1.0f);
    Steps(8);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4}));
}

// Five frames leave the pieces partly shrunk and still switched on. Showing them again has to
// cancel the pending switch-off as well as restore the scale, or the old tween would hide them
// within the 30 frames.
TEST_F(PartControllerTest, APieceShownAgainMidwayThroughItsPopOutStaysShown) {
    controller.activeAnimation = true;
    controller.passiveAnimation = true;
    controller.SetValue(0.5f);
    Steps(5);

    controller.SetValue(1.0f);
    Steps(30);

    EXPECT_EQ(Shown().size(), 10u);
    EXPECT_EQ(pieces[7]->GetTransform().LocalScale(), engine::Vector3(1.0f));
}

// The flag swaps which pieces are on: counted ones are hidden and the rest are shown. At 0 none
// are counted, so all ten are on, and at 0.3 the first three go off.
TEST_F(PartControllerTest, ReverseActiveHidesTheCountedPieces) {
    controller.reverseActive = true;
    controller.ResetParts(0.0f);
    EXPECT_EQ(Shown().size(), 10u);

    controller.SetValue(0.3f);

    // The events follow what is shown, the count follows the counting.
    EXPECT_EQ(hiddenEvents, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(shownEvents.empty());
    EXPECT_EQ(controller.ActivePartCount(), 3);
    EXPECT_EQ(Shown(), (std::vector<int>{3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(PartControllerTest, PartsWithoutAnObjectAreSkipped) {
    // Only the part's reference is cleared. The piece itself still exists and is still on, but the
    // controller can no longer reach it.
    controller.Parts()[1].partObject.Reset();

    controller.SetValue(0.0f);

    EXPECT_EQ(hiddenEvents, (std::vector<int>{0, 2, 3, 4, 5, 6, 7, 8, 9}));
    // The skipped part keeps its active mark, as nothing was switched and no event was raised for
    // it.
    EXPECT_TRUE(controller.Parts()[1].isActive);
    EXPECT_TRUE(pieces[1]->ActiveSelf());
}

} // namespace
