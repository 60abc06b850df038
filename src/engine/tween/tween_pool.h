#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/tween_slot.h"

namespace engine {

// Storage for tweens: slots in fixed chunks, reused through a free list, so that making and ending
// tweens allocates nothing once the pool has grown to the most tweens alive at once. Slots never
// move, so a reference to one stays good while callbacks make more tweens.
//
// It also keeps the top-level tweens (those not inside a sequence) in a list in creation order,
// which is the order they are advanced in: of two tweens on one property, the newer one wins.
class TweenPool {
public:
    TweenPool() = default;
    TweenPool(const TweenPool&) = delete;
    TweenPool& operator=(const TweenPool&) = delete;

    // A fresh slot with a new serial, not linked anywhere.
    [[nodiscard]] std::uint32_t Allocate();
    // Clears the slot and its sequence children, and takes it back. It must not be in the active list.
    void Release(std::uint32_t index);

    [[nodiscard]] TweenSlot& operator[](std::uint32_t index) { return chunks[index / ChunkSize][index % ChunkSize]; }
    // The slot that `serial` was handed out with, or null once that tween has been freed.
    [[nodiscard]] TweenSlot* Find(std::uint32_t index, std::uint64_t serial);

    void LinkActive(std::uint32_t index);
    void UnlinkActive(std::uint32_t index);
    [[nodiscard]] std::uint32_t FirstActive() const { return activeHead; }
    // Top-level tweens that have not ended.
    [[nodiscard]] std::size_t LiveCount() const { return activeCount - deadCount; }

    // Ends a top-level tween while slots may not be freed (callbacks are running); ReleaseDead frees
    // it later. Ending a tween twice counts once.
    void MarkDead(std::uint32_t index);
    void ReleaseDead();

private:
    static constexpr std::uint32_t ChunkSize = 256;

    std::vector<std::unique_ptr<TweenSlot[]>> chunks;
    std::uint32_t capacity = 0;
    std::uint32_t freeHead = NoTweenSlot;
    std::uint32_t activeHead = NoTweenSlot;
    std::uint32_t activeTail = NoTweenSlot;
    std::size_t activeCount = 0;
    std::uint32_t deadHead = NoTweenSlot;
    std::size_t deadCount = 0;
    // Shared by every pool, so a handle from an earlier runtime never names a tween of a later one.
    static inline std::uint64_t nextSerial = 1;
};

} // namespace engine
