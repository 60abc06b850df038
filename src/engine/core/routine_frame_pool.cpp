#include "engine/core/routine_frame_pool.h"

#include <array>
#include <new>

#include <sanitizer/asan_interface.h>

namespace engine::RoutineFramePool {

namespace {

constexpr std::size_t ClassStep = 64;
constexpr std::size_t ClassCount = 16;
constexpr std::size_t LargestPooled = ClassStep * ClassCount;

struct FreeBlock {
    FreeBlock* next;
};

// Heads of the free lists, one per size class: blocks of 64, 128, ... bytes.
std::array<FreeBlock*, ClassCount> freeLists{};
std::size_t idleBlocks = 0;

std::size_t ClassOf(std::size_t size) { return (size + ClassStep - 1) / ClassStep - 1; }

} // namespace

void* Allocate(std::size_t size) {
    if (size == 0 || size > LargestPooled) {
        return ::operator new(size);
    }
    const std::size_t sizeClass = ClassOf(size);
    FreeBlock* block = freeLists[sizeClass];
    if (block == nullptr) {
        return ::operator new((sizeClass + 1) * ClassStep);
    }
    ASAN_UNPOISON_MEMORY_REGION(block, (sizeClass + 1) * ClassStep);
    freeLists[sizeClass] = block->next;
    --idleBlocks;
    return block;
}

void Release(void* frame, std::size_t size) noexcept {
    if (size == 0 || size > LargestPooled) {
        ::operator delete(frame);
        return;
    }
    const std::size_t sizeClass = ClassOf(size);
    auto* block = ::new (frame) FreeBlock{freeLists[sizeClass]};
    freeLists[sizeClass] = block;
    ++idleBlocks;
    // A resting block is poisoned past its link, so that a frame used after its routine ended is caught
    // in tests while the leak checker still follows the list.
    ASAN_POISON_MEMORY_REGION(block + 1, (sizeClass + 1) * ClassStep - sizeof(FreeBlock));
}

std::size_t IdleBlockCount() { return idleBlocks; }

} // namespace engine::RoutineFramePool
