#include "engine/tween/tween_player.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/tween/tween_properties.h"

namespace engine {

namespace {

// Where a sequence's playhead leaves a loop toward a later (or earlier) one, and where it enters the
// next: the end of a forward loop, the start of a mirrored one.
double ExitEdge(const TweenSlot& sequence, int cycle, bool later) {
    return later != IsMirrored(sequence, cycle) ? sequence.duration : 0.0;
}
double EntryEdge(const TweenSlot& sequence, int cycle, bool later) {
    return later != IsMirrored(sequence, cycle) ? 0.0 : sequence.duration;
}

// Shows a plain tween at `point` of its timeline, reading its start values the first time.
void Show(TweenSlot& slot, const TimelinePoint& point) {
    if (point.beforeStart) {
        // Played back into its delay: show the start value, if it was ever read.
        if (slot.started) {
            ApplyAt(slot, 0.0f);
        }
        return;
    }
    if (!slot.started) {
        CaptureStart(slot);
        slot.started = true;
    }
    ApplyAt(slot, point.fraction);
}

} // namespace

void TweenPlayer::Advance(std::uint32_t root, double seconds) {
    if (!TargetsAlive(root)) {
        pool.MarkDead(root);
        return;
    }
    TweenSlot& slot = pool[root];
    slot.elapsed += seconds;
    PlayTo(root, Locate(slot, slot.elapsed));
}

void TweenPlayer::Complete(std::uint32_t root) {
    if (!TargetsAlive(root)) {
        pool.MarkDead(root);
        return;
    }
    TweenSlot& slot = pool[root];
    PlayTo(root, LocateEnd(slot, slot.elapsed));
}

void TweenPlayer::Rewind(std::uint32_t root) {
    TweenSlot& slot = pool[root];
    slot.elapsed = 0.0;
    slot.playing = false;
    if (!slot.started) {
        return;
    }
    if (!TargetsAlive(root)) {
        pool.MarkDead(root);
        return;
    }
    slot.inPlay = true;
    if (slot.kind == TweenKind::Sequence) {
        GotoChildren(root, root, 0.0, false);
        slot.cycle = 0;
        slot.lastLocal = -1.0;
    } else {
        ApplyAt(slot, 0.0f);
    }
    slot.inPlay = false;
}

void TweenPlayer::PlayTo(std::uint32_t root, const TimelinePoint& point) {
    TweenSlot& slot = pool[root];
    if (point.beforeStart) {
        return;
    }
    slot.inPlay = true;
    if (slot.kind == TweenKind::Sequence) {
        MoveSequence(root, root, point, true);
    } else {
        Show(slot, point);
    }
    slot.inPlay = false;
    if (point.complete && !slot.dead) {
        // Dead before the callback runs, so the callback sees its own tween as ended.
        pool.MarkDead(root);
        const std::function<void()> callback = std::move(slot.onComplete);
        if (callback) {
            callback();
        }
    }
}

void TweenPlayer::MoveSequence(std::uint32_t root, std::uint32_t sequence, const TimelinePoint& point,
                               bool events) {
    TweenSlot& slot = pool[sequence];
    slot.started = true;
    if (point.cycle != slot.cycle) {
        // Whole loops skipped within one frame play nothing; only the loop left and the loop entered do.
        const bool later = point.cycle > slot.cycle;
        GotoChildren(root, sequence, ExitEdge(slot, slot.cycle, later), events);
        if (pool[root].dead) {
            return;
        }
        slot.cycle = point.cycle;
        const double entry = EntryEdge(slot, slot.cycle, later);
        GotoChildren(root, sequence, entry, false);
        if (pool[root].dead) {
            return;
        }
        if (entry == 0.0) {
            // A fresh pass from the start: what sits at time 0 fires again.
            slot.lastLocal = -1.0;
        }
    }
    GotoChildren(root, sequence, point.local, events);
}

void TweenPlayer::GotoChildren(std::uint32_t root, std::uint32_t sequence, double local, bool events) {
    TweenSlot& slot = pool[sequence];
    // Backward, the parts are visited last first, so that the earliest part's start values win.
    const bool backward = local < slot.lastLocal;
    std::uint32_t child = backward ? slot.lastChild : slot.firstChild;
    while (child != NoTweenSlot) {
        const TweenSlot& part = pool[child];
        const std::uint32_t next = backward ? part.prevSibling : part.nextSibling;
        GotoChild(root, child, slot.lastLocal - part.startInParent, local - part.startInParent, events);
        if (pool[root].dead) {
            return;
        }
        child = next;
    }
    // Played back to its start, it is as if never begun: what sits at time 0 fires again going forward.
    slot.lastLocal = backward && local <= 0.0 ? -1.0 : local;
}

void TweenPlayer::GotoChild(std::uint32_t root, std::uint32_t child, double previous, double now, bool events) {
    TweenSlot& part = pool[child];
    const double total = TotalDuration(part);
    // As for a whole tween, a part within the tolerance of its end has reached it.
    const auto snap = [total](double time) {
        return time < total && time >= total - TimelineEndTolerance ? total : time;
    };
    previous = snap(previous);
    now = snap(now);
    const bool untouched = (previous < 0.0 && now < 0.0) || (previous >= total && now >= total) || previous == now;
    if (untouched) {
        return;
    }
    if (!IsTargetAlive(part)) {
        // Its object went away during this very frame (a callback destroyed it).
        pool.MarkDead(root);
        return;
    }
    const TimelinePoint point = Locate(part, std::clamp(now, 0.0, total));
    if (part.kind == TweenKind::Sequence) {
        MoveSequence(root, child, point, events);
        if (pool[root].dead) {
            return;
        }
    } else {
        Show(part, point);
    }
    if (events && previous < total && total <= now && part.onComplete) {
        part.onComplete();
    }
}

bool TweenPlayer::TargetsAlive(std::uint32_t index) const {
    const TweenSlot& slot = pool[index];
    if (!IsTargetAlive(slot)) {
        return false;
    }
    for (std::uint32_t child = slot.firstChild; child != NoTweenSlot; child = pool[child].nextSibling) {
        if (!TargetsAlive(child)) {
            return false;
        }
    }
    return true;
}

} // namespace engine
