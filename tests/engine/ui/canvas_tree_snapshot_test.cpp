/*
 * Checks when a recorded snapshot of a canvas tree still matches the live tree. A snapshot is
 * built for one kind of change, records a canvas and is then asked whether that canvas still
 * matches. The first test applies one change per fresh scene, among them changes above the canvas
 * and changes of a kind the snapshot does not watch. The second destroys objects after the
 * recording and checks that a new recording matches again.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_tree_snapshot.h"
#include "engine/ui/image.h"
#include "ui_scene.h"

namespace {

using ui_test::At;

// A canvas with a panel holding two images, under a holder object that is not part of the UI.
struct SnapshotScene {
    // The members build on one another in declaration order: the canvas needs the holder, and the
    // panel and images need the canvas. Reordering them would use references that are not set yet.
    ui_test::UiScene ui;
    engine::GameObject& holder = ui.scene.CreateGameObject("Holder");
    engine::Canvas& canvas = MakeCanvasIn(holder);
    engine::RectTransform& panel = ui.Element("panel", canvas, At({0, 0}, {400, 400}));
    engine::Image& first = ui.Add<engine::Image>("first", panel, At({-100, 0}, {100, 100}));
    engine::Image& second = ui.Add<engine::Image>("second", panel, At({100, 0}, {100, 100}));

    engine::Canvas& MakeCanvasIn(engine::GameObject& parent) {
        engine::Canvas& made = ui.MakeCanvas("Canvas");
        // MakeCanvas takes no parent, so the canvas is moved under the holder afterwards. This
        // gives the tests an ancestor outside the canvas to move or fade.
        made.GetTransform().SetParent(&parent.GetTransform());
        return made;
    }
};

TEST(CanvasTreeSnapshot, MatchesUntilTheTreeChangesInAWayItWasNotTold) {
    struct Change {
        const char* name;
        void (*apply)(SnapshotScene& s);
        // Whether a snapshot taken before the change should still match after it.
        bool stillMatches;
    };
    const Change changes[] = {
        {"nothing", [](SnapshotScene&) {}, true},
        {"a colour (not the watched kind)", [](SnapshotScene& s) { s.first.SetColor(engine::Color::Red()); }, true},
        {"an image moved by hand", [](SnapshotScene& s) { s.first.GetTransform().SetLocalPosition({5, 5, 0}); }, false},
        {"an image turned", [](SnapshotScene& s) { s.first.GetTransform().SetLocalEulerAngles({0, 0, 30}); }, false},
        {"the panel scaled", [](SnapshotScene& s) { s.panel.GetTransform().SetLocalScale({2, 2, 1}); }, false},
        {"siblings swapped", [](SnapshotScene& s) { s.second.GetTransform().SetAsFirstSibling(); }, false},
        {"an image switched off", [](SnapshotScene& s) { s.first.GetGameObject().SetActive(false); }, false},
        {"a plain child added",
         [](SnapshotScene& s) { s.ui.scene.CreateGameObject("plain", &s.second.GetTransform()); }, false},
        {"an image taken out of the tree", [](SnapshotScene& s) { s.first.GetTransform().SetParent(nullptr); }, false},
        {"the canvas carried by its holder", [](SnapshotScene& s) { s.holder.GetTransform().SetPosition({1, 0, 0}); },
         false},
        {"a group above the canvas faded",
         [](SnapshotScene& s) { s.holder.AddComponent<engine::CanvasGroup>().SetAlpha(0.5f); }, false},
        {"a shape changed (the watched kind)", [](SnapshotScene& s) { s.panel.SetSizeDelta({300, 300}); }, false},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        SnapshotScene s;
        // Layout is the watched kind, so the recolouring goes unnoticed and the new size of the
        // panel does not. The other differences in the table come from transforms, the hierarchy,
        // active states and a group above.
        engine::CanvasTreeSnapshot snapshot(engine::CanvasChange::Layout);
        // A snapshot without a recording must answer false, or a caller would take a tree it has
        // never seen as unchanged.
        EXPECT_FALSE(snapshot.Matches(s.canvas)) << "nothing is recorded yet";
        snapshot.Record(s.canvas);
        change.apply(s);
        EXPECT_EQ(snapshot.Matches(s.canvas), change.stillMatches);
    }
}

TEST(CanvasTreeSnapshot, ObjectsDestroyedSinceTheRecordingAreADifferenceNotADanglingRead) {
    SnapshotScene s;
    // Inactive from the start, so nothing of it ever woke or reports its end.
    engine::GameObject& sleeper = s.ui.scene.CreateGameObject("sleeper", &s.panel.GetTransform());
    sleeper.SetActive(false);
    // Unlike the sleeper this one stays active, so both an active and an inactive object vanish
    // from the recorded tree.
    engine::GameObject& under = s.ui.scene.CreateGameObject("under", &s.second.GetTransform());
    engine::CanvasTreeSnapshot snapshot(engine::CanvasChange::Look);
    snapshot.Record(s.canvas);
    ASSERT_TRUE(snapshot.Matches(s.canvas));

    engine::Object::Destroy(sleeper);
    engine::Object::Destroy(under);
    // Released for good at the end of the frame; the sanitizer catches any read of them after.
    s.ui.Step();
    EXPECT_FALSE(snapshot.Matches(s.canvas));
    // Recording again replaces what was held about the destroyed objects, so the smaller tree
    // matches.
    snapshot.Record(s.canvas);
    EXPECT_TRUE(snapshot.Matches(s.canvas));
}

} // namespace
