/*
 * Turns each co_await in a routine into a RoutineWait that suspending stores in the promise. Timed
 * waits become a deadline on the game or the unscaled clock, fixed when the co_await is reached.
 * Awaiting a Routine starts it on the same owner first, so the promise's scheduler and owner must
 * be set before the body runs.
 */
#include "engine/core/routine.h"

#include "engine/core/routine_scheduler.h"
#include "engine/core/time.h"

namespace engine {

namespace {
RoutineWait MakeWait(RoutineWait::Kind kind, ClockTicks until = 0) {
    RoutineWait wait;
    wait.kind = kind;
    wait.until = until;
    wait.suspendedFrame = Time::FrameCount();
    return wait;
}
} // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
    // Without this check, self-assignment would destroy the coroutine it should keep.
    if (this != &other) {
        if (handle) {
            handle.destroy();
        }
        handle = std::exchange(other.handle, nullptr);
    }
    return *this;
}

Routine::~Routine() {
    // Null after a move or Release, when the coroutine belongs to someone else.
    if (handle) {
        handle.destroy();
    }
}

using Promise = Routine::promise_type;

Promise::WaitAwaiter Promise::await_transform(WaitForSeconds wait) {
    return {*this, MakeWait(RoutineWait::Kind::Seconds, Time::GameTicks() + TicksFromSeconds(wait.seconds))};
}

Promise::WaitAwaiter Promise::await_transform(WaitForSecondsRealtime wait) {
    return {*this,
            MakeWait(RoutineWait::Kind::SecondsRealtime, Time::UnscaledTicks() + TicksFromSeconds(wait.seconds))};
}

Promise::WaitAwaiter Promise::await_transform(NextFrame) { return {*this, MakeWait(RoutineWait::Kind::NextFrame)}; }

Promise::WaitAwaiter Promise::await_transform(WaitForEndOfFrame) {
    return {*this, MakeWait(RoutineWait::Kind::EndOfFrame)};
}

Promise::WaitAwaiter Promise::await_transform(WaitUntil wait) {
    RoutineWait result = MakeWait(RoutineWait::Kind::Until);
    result.predicate = std::move(wait.predicate);
    return {*this, std::move(result)};
}

Promise::ChildAwaiter Promise::await_transform(Routine child) {
    // Only the id is kept, so the awaiter holds nothing that needs a destructor.
    return {*this, scheduler->Start(*owner, std::move(child)).Id()};
}

Promise::ChildAwaiter Promise::await_transform(RoutineHandle started) { return {*this, started.Id()}; }

bool Promise::ChildAwaiter::await_ready() const noexcept {
    // If the child is no longer running, the awaiting routine carries on without suspending.
    return !promise.scheduler->IsRunning(RoutineHandle(childId));
}

void Promise::ChildAwaiter::await_suspend(std::coroutine_handle<>) {
    RoutineWait wait = MakeWait(RoutineWait::Kind::Routine);
    wait.awaitedId = childId;
    promise.wait = std::move(wait);
}

} // namespace engine
