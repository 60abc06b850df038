#pragma once

// The frame loop of the benchmarks that report allocations: include counting_allocator.h first, in
// the same source.

#include <benchmark/benchmark.h>

#include "engine/core/runtime.h"

namespace bench_support {

// Steps `warmUpFrames` uncounted, so that pools and buffers reach their working size, then one frame
// of `frame` seconds per iteration, and reports the heap allocations made per counted frame.
inline void ReportWarmFrames(benchmark::State& state, engine::Runtime& runtime, int warmUpFrames, float frame) {
    for (int i = 0; i < warmUpFrames; ++i) {
        runtime.Step(frame);
    }
    TakeAllocationCount();
    for (auto _ : state) {
        runtime.Step(frame);
    }
    state.counters["allocations/frame"] =
        static_cast<double>(TakeAllocationCount()) / static_cast<double>(state.iterations());
}

} // namespace bench_support
