/*
 * Keeps the started coroutines in one vector and drives each from wait to wait. Start runs a
 * routine to its first wait; after that ResumeDue and ResumeEndOfFrame pick the entries whose wait
 * is over and hand them to Resume. Ending a routine only sets its finished flag, and Compact later
 * destroys the coroutine frame and drops the entry. passDepth counts the passes and resumes in
 * progress; while it is above zero Compact does nothing, so entries keep their indexes and no
 * running frame is destroyed.
 */
#include "engine/core/routine_scheduler.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) {
        return {};
    }
    // A switched-off object runs no routines.
    if (!owner.GetGameObject().ActiveInHierarchy() || owner.IsDestroyed()) {
        // Release took the frame out of the routine object, so it has to be destroyed here or it
        // would leak.
        handle.destroy();
        return {};
    }
    handle.promise().scheduler = this;
    handle.promise().owner = &owner;
    const std::uint64_t id = nextId++;
    entries.push_back(Entry{id, handle, owner.SelfRef<Behaviour>(), &owner});
    Resume(id);
    return RoutineHandle(id);
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (Entry* entry = Find(handle.Id())) {
        entry->finished = true;
    }
    Compact();
}

// Matches by the stored address, not through the Ref, so the owner's pointer is only compared and
// never followed.
void RoutineScheduler::StopAll(const Behaviour& owner) {
    for (Entry& entry : entries) {
        if (entry.ownerAddress == &owner) {
            entry.finished = true;
        }
    }
    Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const Entry* entry = Find(handle.Id());
    return entry != nullptr && !entry->finished;
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return !e.finished; }));
}

RoutineScheduler::Entry* RoutineScheduler::Find(std::uint64_t id) {
    for (Entry& entry : entries) {
        if (entry.id == id) {
            return &entry;
        }
    }
    return nullptr;
}

const RoutineScheduler::Entry* RoutineScheduler::Find(std::uint64_t id) const {
    return const_cast<RoutineScheduler*>(this)->Find(id);
}

// The frame check keeps a wait of zero seconds from ending in the frame it began: suspended in
// frame 10, it is due in frame 11 at the earliest.
bool RoutineScheduler::IsDue(const Entry& entry) const {
    const RoutineWait& wait = entry.handle.promise().wait;
    const bool laterFrame = Time::FrameCount() > wait.suspendedFrame;
    switch (wait.kind) {
    case RoutineWait::Kind::None: return true;
    case RoutineWait::Kind::Seconds: return laterFrame && Time::GameTicks() >= wait.until;
    case RoutineWait::Kind::SecondsRealtime: return laterFrame && Time::UnscaledTicks() >= wait.until;
    case RoutineWait::Kind::NextFrame: return laterFrame;
    case RoutineWait::Kind::EndOfFrame: return false;
    case RoutineWait::Kind::Until: return laterFrame && wait.predicate && wait.predicate();
    // Catches an awaited routine that was stopped from outside or lost its owner, since Resume
    // does not wake the waiters in those cases.
    case RoutineWait::Kind::Routine: return !IsRunning(RoutineHandle(wait.awaitedId));
    }
    return false;
}

void RoutineScheduler::Resume(std::uint64_t id) {
    Entry* entry = Find(id);
    if (entry == nullptr || entry->finished || entry->running) {
        return;
    }
    Behaviour* owner = entry->owner.Get();
    if (owner == nullptr || !owner->GetGameObject().ActiveInHierarchy()) {
        entry->finished = true;
        return;
    }
    ++passDepth;
    entry->running = true;
    entry->handle.promise().wait = RoutineWait{};
    // The handle is copied because a Start inside the routine can grow the vector and leave the
    // entry pointer dangling.
    const Routine::Handle handle = entry->handle;
    handle.resume();
    // Starting routines inside may have moved the entries.
    entry = Find(id);
    entry->running = false;
    if (handle.done()) {
        entry->finished = true;
    }
    // Stop may have set the flag during the resume, so waiters go on at once whether the routine
    // ran to its end or stopped itself.
    const bool ended = entry->finished;
    if (ended) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const Entry& waiter = entries[i];
            const RoutineWait& wait = waiter.handle.promise().wait;
            if (!waiter.finished && !waiter.running && wait.kind == RoutineWait::Kind::Routine && wait.awaitedId == id) {
                Resume(waiter.id);
            }
        }
    }
    --passDepth;
    Compact();
}

void RoutineScheduler::ResumeDue() {
    ResumeEach([this](const Entry& entry) { return IsDue(entry); });
}

void RoutineScheduler::ResumeEndOfFrame() {
    ResumeEach([](const Entry& entry) { return entry.handle.promise().wait.kind == RoutineWait::Kind::EndOfFrame; });
}

void RoutineScheduler::ResumeEach(const std::function<bool(const Entry&)>& due) {
    ++passDepth;
    // Routines started during this pass wait for the next one.
    const std::size_t count = entries.size();
    // With 3 entries at the start, a routine started by the first becomes the fourth and is not
    // visited here; Start has already run it to its first wait.
    for (std::size_t i = 0; i < count && i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        if (!entry.finished && !entry.running && due(entry)) {
            Resume(entry.id);
        }
    }
    --passDepth;
    Compact();
}

void RoutineScheduler::Clear() {
    for (Entry& entry : entries) {
        entry.finished = true;
    }
    Compact();
}

void RoutineScheduler::Compact() {
    if (passDepth > 0) {
        return;
    }
    for (Entry& entry : entries) {
        if (entry.finished && !entry.running && entry.handle) {
            entry.handle.destroy();
            entry.handle = nullptr;
        }
    }
    std::erase_if(entries, [](const Entry& entry) { return entry.finished && !entry.running; });
}

} // namespace engine
