#pragma once

#include <cstdint>

#include "engine/tween/tween_pool.h"
#include "engine/tween/tween_timeline.h"

namespace engine {

// Moves tweens along their timelines: reads start values, writes values, plays the parts of
// sequences in time order and fires callbacks. Every call names a top-level tween (the root); a
// tween that ends, or whose target is gone, is marked dead in the pool, so the caller must hold off
// freeing slots until the call returns (callbacks may end tweens, including the one being played).
class TweenPlayer {
public:
    explicit TweenPlayer(TweenPool& pool) : pool(pool) {}

    void Advance(std::uint32_t root, double seconds);
    // Carries the tween to its end, with its values and events, and ends it.
    void Complete(std::uint32_t root);
    // Back to its start values, paused at the start.
    void Rewind(std::uint32_t root);

private:
    void PlayTo(std::uint32_t root, const TimelinePoint& point);
    void MoveSequence(std::uint32_t root, std::uint32_t sequence, const TimelinePoint& point, bool events);
    void GotoChildren(std::uint32_t root, std::uint32_t sequence, double local, bool events);
    void GotoChild(std::uint32_t root, std::uint32_t child, double previous, double now, bool events);
    // The tween's target, and for a sequence the target of every part, is still there.
    [[nodiscard]] bool TargetsAlive(std::uint32_t index) const;

    TweenPool& pool;
};

} // namespace engine
