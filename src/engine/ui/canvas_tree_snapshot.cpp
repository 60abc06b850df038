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
    position = root.Position();
    rotation = root.Rotation();
    lossyScale = root.LossyScale();
    groupChanges = CanvasGroup::ChangeCount();
    alphaAbove = AlphaAbove(canvas);
    nodes.clear();
    RecordBranch(root);
}

bool CanvasTreeSnapshot::Matches(const Canvas& canvas) const {
    const Transform& root = canvas.GetTransform();
    if (!recorded || contentVersion != canvas.ContentVersion(watched) || position != root.Position() ||
        rotation != root.Rotation() || lossyScale != root.LossyScale()) {
        return false;
    }
    if (groupChanges != CanvasGroup::ChangeCount()) {
        if (AlphaAbove(canvas) != alphaAbove) {
            return false;
        }
        groupChanges = CanvasGroup::ChangeCount();
    }
    std::size_t next = 0;
    return BranchMatches(root, next) && next == nodes.size();
}

float CanvasTreeSnapshot::AlphaAbove(const Canvas& canvas) {
    const Transform* parent = canvas.GetTransform().Parent();
    return parent != nullptr ? CanvasGroup::AlphaInHierarchy(parent->GetGameObject()) : 1.0f;
}

void CanvasTreeSnapshot::RecordBranch(const Transform& transform) {
    const bool active = transform.GetGameObject().ActiveSelf();
    nodes.push_back({&transform, transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale(),
                     transform.ChildCount(), active});
    if (!active) {
        return;
    }
    for (const Transform* child : transform.Children()) {
        RecordBranch(*child);
    }
}

bool CanvasTreeSnapshot::BranchMatches(const Transform& transform, std::size_t& next) const {
    if (next >= nodes.size()) {
        return false;
    }
    const Node& node = nodes[next++];
    const bool active = transform.GetGameObject().ActiveSelf();
    if (node.transform != &transform || node.active != active || node.childCount != transform.ChildCount() ||
        node.localPosition != transform.LocalPosition() || node.localRotation != transform.LocalRotation() ||
        node.localScale != transform.LocalScale()) {
        return false;
    }
    if (!active) {
        return true;
    }
    for (const Transform* child : transform.Children()) {
        if (!BranchMatches(*child, next)) {
            return false;
        }
    }
    return true;
}

} // namespace engine
