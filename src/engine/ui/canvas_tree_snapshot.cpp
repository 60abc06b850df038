/*
 * Tells whether something built from a canvas's tree is still current. Record stores the versions
 * and the alpha from above; Matches compares them, cheapest first, and leaves the walk over parent
 * groups for last.
 */
#include "engine/ui/canvas_tree_snapshot.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

namespace engine {

CanvasTreeSnapshot::CanvasTreeSnapshot(CanvasChange watched) : watched(watched) {}

void CanvasTreeSnapshot::Record(const Canvas& canvas) {
    const Transform& root = canvas.GetTransform();
    recorded = true;
    contentVersion = canvas.ContentVersion(watched);
    worldVersion = root.WorldVersion();
    subtreeVersion = root.SubtreeVersion();
    groupChanges = CanvasGroup::ChangeCount();
    alphaAbove = AlphaAbove(canvas);
}

bool CanvasTreeSnapshot::Matches(const Canvas& canvas) const {
    const Transform& root = canvas.GetTransform();
    if (!recorded || contentVersion != canvas.ContentVersion(watched) || worldVersion != root.WorldVersion() ||
        subtreeVersion != root.SubtreeVersion()) {
        return false;
    }
    // A group above the canvas reports only to canvases above itself, so this canvas's version
    // misses it. If the alpha is unchanged, the new count is kept and the next call skips the
    // walk.
    if (groupChanges != CanvasGroup::ChangeCount()) {
        if (AlphaAbove(canvas) != alphaAbove) {
            return false;
        }
        groupChanges = CanvasGroup::ChangeCount();
    }
    return true;
}

float CanvasTreeSnapshot::AlphaAbove(const Canvas& canvas) {
    const Transform* parent = canvas.GetTransform().Parent();
    return parent != nullptr ? CanvasGroup::AlphaInHierarchy(parent->GetGameObject()) : 1.0f;
}

} // namespace engine
