#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class LayoutGroup;
class Runtime;

// Lays out the layout groups that were marked dirty, once per frame in the render phase, and on
// demand when code needs positions at once. A renderer that draws in the same phase should call
// RebuildDirtyLayouts first, since hooks run in the order they were added.
class LayoutRebuilder {
public:
    explicit LayoutRebuilder(Runtime& runtime);
    ~LayoutRebuilder();
    LayoutRebuilder(const LayoutRebuilder&) = delete;
    LayoutRebuilder& operator=(const LayoutRebuilder&) = delete;

    void MarkForRebuild(LayoutGroup& group);
    void Cancel(LayoutGroup& group);
    [[nodiscard]] bool IsPending(const LayoutGroup& group) const;

    // Parents before children (a parent may resize its children, which dirties their own layouts),
    // until nothing is left. Groups that keep dirtying each other (a child fitting its content on an
    // axis its parent controls) are laid out at most kMaxRebuildsPerCall times and then wait for
    // the next call, so a bad setup costs time but never hangs the frame.
    void RebuildDirtyLayouts();

    static constexpr int kMaxRebuildsPerCall = 8;

private:
    struct RebuildCount {
        LayoutGroup* group;
        int rebuilds;
    };

    Runtime& runtime;
    int hookId = 0;
    std::vector<LayoutGroup*> pending;
    std::vector<LayoutGroup*> deferred;
    // Rebuild counts of the call under way; the pointers are only compared, never followed.
    std::vector<RebuildCount> counts;
};

} // namespace engine
