#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {

class Behaviour;

// Runs the started routines. A routine ends by itself, when stopped by handle, or when its behaviour's
// object is switched off or destroyed.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait.
    RoutineHandle Start(Behaviour& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Behaviour& owner);
    [[nodiscard]] bool IsRunning(RoutineHandle handle) const;
    [[nodiscard]] std::size_t RunningCount() const;

    // Frame steps: resume every routine whose wait is over, then (at the end of the frame) those
    // waiting for the end of the frame.
    void ResumeDue();
    void ResumeEndOfFrame();
    void Clear();

private:
    struct Entry {
        std::uint64_t id;
        Routine::Handle handle;
        Ref<Behaviour> owner;
        Behaviour* ownerAddress;
        bool running = false;
        bool finished = false;
    };

    // Entries stay in id order (ids only grow and removal keeps order), so finding one is a search.
    [[nodiscard]] Entry* Find(std::uint64_t id);
    [[nodiscard]] const Entry* Find(std::uint64_t id) const;
    [[nodiscard]] bool IsDue(const Entry& entry) const;
    // Marks the routine ended; its frame is freed by the next compaction.
    void Finish(Entry& entry);
    // Resumes one routine and, when it ends, the routines that were waiting for it.
    void Resume(std::uint64_t id);
    template <typename Due>
    void ResumeEach(const Due& due);
    void Compact();

    std::vector<Entry> entries;
    std::uint64_t nextId = 1;
    // Ended entries not yet compacted away.
    std::size_t finishedCount = 0;
    int passDepth = 0;
};

} // namespace engine
