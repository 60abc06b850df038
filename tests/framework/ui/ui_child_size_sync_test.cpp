/*
 * Checks that the children of an element take the width, the height or both from a reference
 * element. Sizes are copied at three moments: when the component wakes, when a child is added, and
 * in a frame after the reference has changed by more than a small tolerance. The scene wires the
 * component inside a batch, so it wakes with its reference and both flags set.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/ui_scene.h"
#include "framework/ui/ui_child_size_sync.h"

namespace {

using ui_test::At;
using ui_test::ExpectNear;

// A 300 × 80 reference and an element with two 50 × 50 children, synced as `width` and `height` say.
struct SyncScene {
    SyncScene(bool width, bool height) {
        engine::Canvas& canvas = ui.MakeCanvas("Canvas");
        reference = &ui.Element("Reference", canvas, At({0.0f, 0.0f}, {300.0f, 80.0f}));
        list = &ui.Element("List", canvas, At({0.0f, 0.0f}, {400.0f, 400.0f}));
        for (const char* name : {"First", "Second"}) {
            children.push_back(&ui.Element(name, *list, At({0.0f, 0.0f}, {50.0f, 50.0f})));
        }
        // Ending the batch after the setters keeps the component from waking with no reference or
        // with the default flags.
        ui.runtime.Scenes().BeginBatch();
        sync = &list->GetGameObject().AddComponent<Quillon::UI::UIChildSizeSync>();
        sync->Reference = reference->SelfRef<engine::RectTransform>();
        sync->SetWidth(width);
        sync->SetHeight(height);
        ui.runtime.Scenes().EndBatch();
    }

    ui_test::UiScene ui;
    engine::RectTransform* reference = nullptr;
    engine::RectTransform* list = nullptr;
    std::vector<engine::RectTransform*> children;
    Quillon::UI::UIChildSizeSync* sync = nullptr;
};

TEST(UIChildSizeSync, GivesEveryChildTheChosenDimensionsOfTheReference) {
    struct Case {
        bool width;
        bool height;
        engine::Vector2 size;
    };
    // A dimension that is not chosen keeps the child's own 50. No frame is run here, so the sizes
    // must be there as soon as the component has woken.
    for (const Case& c : std::vector<Case>{{true, true, {300.0f, 80.0f}},
                                           {true, false, {300.0f, 50.0f}},
                                           {false, true, {50.0f, 80.0f}},
                                           {false, false, {50.0f, 50.0f}}}) {
        SCOPED_TRACE(testing::Message() << "width " << c.width << ", height " << c.height);
        SyncScene scene(c.width, c.height);
        for (const engine::RectTransform* child : scene.children) {
            ExpectNear(child->SizeDelta(), c.size);
        }
    }
}

TEST(UIChildSizeSync, FollowsTheReferenceAfterTheFrameButNotBelowTheTolerance) {
    SyncScene scene(true, true);
    engine::RectTransform& child = *scene.children[0];
    // Small sizes, so that a change below the tolerance can be told apart in single precision.
    scene.reference->SetSizeDelta({3.0f, 2.0f});
    scene.ui.Step();
    // Compared without any tolerance, since the steps below differ by only a few millionths.
    ExpectNear(child.SizeDelta(), {3.0f, 2.0f}, 0.0f);
    // Marks the child so that a resize shows.
    child.SetSizeDelta({1.0f, 1.0f});
    // The change of 0.000005 is too small to count, so the mark of 1 × 1 survives. The next one,
    // to 3.00002, is large enough and overwrites it. Near 300 neighbouring floats are about
    // 0.00003 apart, too coarse to hold either step.
    scene.reference->SetSizeDelta({3.000005f, 2.0f});
    scene.ui.Step();
    ExpectNear(child.SizeDelta(), {1.0f, 1.0f}, 0.0f);
    scene.reference->SetSizeDelta({3.00002f, 2.0f});
    scene.ui.Step();
    ExpectNear(child.SizeDelta(), {3.00002f, 2.0f}, 0.0f);
}

// A 50 × 50 element made elsewhere and then moved under the synced one.
engine::RectTransform& Adopt(SyncScene& scene) {
    // Starts under the reference, where the sync does not manage it, so that the change of parent
    // is the moment it joins.
    engine::RectTransform& added = scene.ui.Element("Added", *scene.reference, At({0.0f, 0.0f}, {50.0f, 50.0f}));
    added.GetTransform().SetParent(&scene.list->GetTransform(), false);
    return added;
}

TEST(UIChildSizeSync, SizesAChildAsItComes) {
    SyncScene scene(true, false);
    // Sized by the move itself, with no frame in between: the width becomes 300 and the height
    // stays 50.
    ExpectNear(Adopt(scene).SizeDelta(), {300.0f, 50.0f});
}

TEST(UIChildSizeSync, ADisabledSyncLeavesTheChildrenAlone) {
    SyncScene scene(true, true);
    // The children already have 300 × 80 from waking, and this is the size they must keep.
    scene.sync->SetEnabled(false);
    scene.reference->SetSizeDelta({320.0f, 90.0f});
    scene.ui.Step();
    engine::RectTransform& added = Adopt(scene);
    ExpectNear(scene.children[0]->SizeDelta(), {300.0f, 80.0f});
    ExpectNear(added.SizeDelta(), {50.0f, 50.0f});
    // Even a direct call does nothing while the component is disabled.
    scene.sync->UpdateSize();
    ExpectNear(scene.children[0]->SizeDelta(), {300.0f, 80.0f});
}

} // namespace
