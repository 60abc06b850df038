/*
 * Keeps a queue of layout groups waiting to be laid out and empties it from a render-phase hook or
 * on a direct call. A rebuild may mark more groups, so the loop picks the shallowest waiting group
 * afresh on each pass. Groups over the per-call limit move to a second list, which becomes the
 * queue for the next call.
 */
#include "engine/ui/layout_rebuilder.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/layout_group.h"

namespace engine {

namespace {

int DepthOf(const LayoutGroup& group) {
    int depth = 0;
    for (const Transform* t = group.GetTransform().Parent(); t != nullptr; t = t->Parent()) {
        ++depth;
    }
    return depth;
}

} // namespace

LayoutRebuilder::LayoutRebuilder(Runtime& runtime) : runtime(runtime) {
    hookId = runtime.AddPhaseHook(FramePhase::Render, [this] { RebuildDirtyLayouts(); });
}

LayoutRebuilder::~LayoutRebuilder() { runtime.RemovePhaseHook(hookId); }

void LayoutRebuilder::MarkForRebuild(LayoutGroup& group) {
    if (!IsPending(group)) {
        pending.push_back(&group);
    }
}

void LayoutRebuilder::Cancel(LayoutGroup& group) {
    std::erase(pending, &group);
    // A group can wait in either list, and both hold raw pointers, so it has to leave both.
    std::erase(deferred, &group);
}

bool LayoutRebuilder::IsPending(const LayoutGroup& group) const {
    return std::find(pending.begin(), pending.end(), &group) != pending.end() ||
           std::find(deferred.begin(), deferred.end(), &group) != deferred.end();
}

void LayoutRebuilder::RebuildDirtyLayouts() {
    counts.clear();
    while (!pending.empty()) {
        const auto shallowest = std::min_element(pending.begin(), pending.end(),
                                                 [](const LayoutGroup* a, const LayoutGroup* b) {
                                                     return DepthOf(*a) < DepthOf(*b);
                                                 });
        LayoutGroup* group = *shallowest;
        // Erased before Rebuild, so that a mark made while it runs queues the group again instead
        // of being ignored as already pending.
        pending.erase(shallowest);
        auto count = std::find_if(counts.begin(), counts.end(),
                                  [group](const RebuildCount& entry) { return entry.group == group; });
        if (count == counts.end()) {
            counts.push_back(RebuildCount{group, 0});
            count = counts.end() - 1;
        }
        // The ninth turn in one call is put off. MarkForRebuild then ignores the group, since
        // IsPending also looks in deferred.
        if (++count->rebuilds > kMaxRebuildsPerCall) {
            deferred.push_back(group);
            continue;
        }
        group->Rebuild();
    }
    // pending is empty here, so the swap also leaves deferred empty.
    pending.swap(deferred);
}

} // namespace engine
