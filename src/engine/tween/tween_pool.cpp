/*
 * Hands out tween slots by index from chunked storage and takes them back through a free list.
 * Free slots are chained through nextSibling, the same field that links the parts of a sequence.
 * An ended top-level tween stays in the active list until ReleaseDead unlinks and frees it, which
 * is why the live count is the active count less the dead.
 */
#include "engine/tween/tween_pool.h"

namespace engine {

std::uint32_t TweenPool::Allocate() {
    if (freeHead == NoTweenSlot) {
        chunks.push_back(std::make_unique<TweenSlot[]>(ChunkSize));
        // Handed out from the lowest index up.
        for (std::uint32_t i = ChunkSize; i-- > 0;) {
            (*this)[capacity + i].nextSibling = freeHead;
            freeHead = capacity + i;
        }
        // Raised only after the loop, which numbers the new slots from the old value: the second
        // chunk gets 256 to 511.
        capacity += ChunkSize;
    }
    const std::uint32_t index = freeHead;
    TweenSlot& slot = (*this)[index];
    // Must be read before the reset below wipes nextSibling.
    freeHead = slot.nextSibling;
    slot = TweenSlot{};
    slot.serial = nextSerial++;
    return index;
}

void TweenPool::Release(std::uint32_t index) {
    for (std::uint32_t child = (*this)[index].firstChild; child != NoTweenSlot;) {
        // Read first, because Release(child) reuses nextSibling for the free list.
        const std::uint32_t next = (*this)[child].nextSibling;
        Release(child);
        child = next;
    }
    TweenSlot& slot = (*this)[index];
    // Drops captured callbacks and references now rather than at the slot's next use.
    slot = TweenSlot{};
    slot.nextSibling = freeHead;
    freeHead = index;
}

TweenSlot* TweenPool::Find(std::uint32_t index, std::uint64_t serial) {
    // Free slots hold serial 0, so a zero serial would otherwise match one.
    if (serial == 0 || index >= capacity) {
        return nullptr;
    }
    TweenSlot& slot = (*this)[index];
    return slot.serial == serial ? &slot : nullptr;
}

void TweenPool::LinkActive(std::uint32_t index) {
    TweenSlot& slot = (*this)[index];
    slot.prevActive = activeTail;
    slot.nextActive = NoTweenSlot;
    if (activeTail == NoTweenSlot) {
        activeHead = index;
    } else {
        (*this)[activeTail].nextActive = index;
    }
    activeTail = index;
    ++activeCount;
}

void TweenPool::UnlinkActive(std::uint32_t index) {
    TweenSlot& slot = (*this)[index];
    if (slot.prevActive == NoTweenSlot) {
        activeHead = slot.nextActive;
    } else {
        (*this)[slot.prevActive].nextActive = slot.nextActive;
    }
    if (slot.nextActive == NoTweenSlot) {
        activeTail = slot.prevActive;
    } else {
        (*this)[slot.nextActive].prevActive = slot.prevActive;
    }
    slot.prevActive = NoTweenSlot;
    slot.nextActive = NoTweenSlot;
    --activeCount;
}

void TweenPool::MarkDead(std::uint32_t index) {
    TweenSlot& slot = (*this)[index];
    if (!slot.dead) {
        slot.dead = true;
        slot.nextDead = deadHead;
        deadHead = index;
        ++deadCount;
    }
}

void TweenPool::ReleaseDead() {
    while (deadHead != NoTweenSlot) {
        const std::uint32_t index = deadHead;
        deadHead = (*this)[index].nextDead;
        // Has to come before Release, whose reset would wipe the links to the neighbours.
        UnlinkActive(index);
        Release(index);
        --deadCount;
    }
}

} // namespace engine
