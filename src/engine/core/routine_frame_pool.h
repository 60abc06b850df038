#pragma once

#include <cstddef>

namespace engine {

// Memory for the coroutine frames of routines. Frames come in a few sizes (one per routine function),
// so freed frames are kept on free lists by size class and handed out again: once the routines a
// game starts have each run once, starting one allocates nothing. Frames above the largest class
// come from the heap as usual. The kept blocks are never given back; they are as many as the most
// routines of each size that were alive at once. Used from the frame loop's thread only.
namespace RoutineFramePool {

[[nodiscard]] void* Allocate(std::size_t size);
void Release(void* frame, std::size_t size) noexcept;
// Blocks resting on the free lists, for tests.
[[nodiscard]] std::size_t IdleBlockCount();

} // namespace RoutineFramePool

} // namespace engine
