#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

#include "engine/core/inline_predicate.h"
#include "engine/core/time.h"

namespace engine {

class Behaviour;
class RoutineScheduler;

// What a suspended routine waits for before the scheduler resumes it. Trivially destructible, as
// everything that stands in a co_await expression must be (see InlinePredicate).
struct RoutineWait {
    enum class Kind { None, Seconds, SecondsRealtime, NextFrame, EndOfFrame, Until, Routine };
    Kind kind = Kind::None;
    ClockTicks until = 0;
    std::int64_t suspendedFrame = 0;
    InlinePredicate predicate;
    std::uint64_t awaitedId = 0;
};

// Identifies a started routine; an empty handle (id 0) names none.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : id(id) {}
    [[nodiscard]] std::uint64_t Id() const { return id; }
    [[nodiscard]] explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;

private:
    std::uint64_t id = 0;
};

struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitUntil {
    InlinePredicate predicate;
};

static_assert(std::is_trivially_destructible_v<RoutineWait> && std::is_trivially_destructible_v<WaitUntil>);

// A timed routine: a coroutine started on a behaviour that awaits game-time waits, frames or other
// routines. Until started, it owns its coroutine; once started, the scheduler does.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        RoutineScheduler* scheduler = nullptr;
        Behaviour* owner = nullptr;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        struct WaitAwaiter {
            promise_type& promise;
            RoutineWait wait;
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) { promise.wait = std::move(wait); }
            void await_resume() const noexcept {}
        };
        struct ChildAwaiter {
            promise_type& promise;
            std::uint64_t childId;
            bool await_ready() const noexcept;
            void await_suspend(std::coroutine_handle<>);
            void await_resume() const noexcept {}
        };

        WaitAwaiter await_transform(WaitForSeconds wait);
        WaitAwaiter await_transform(WaitForSecondsRealtime wait);
        WaitAwaiter await_transform(NextFrame);
        WaitAwaiter await_transform(WaitForEndOfFrame);
        WaitAwaiter await_transform(WaitUntil wait);
        // Starts the routine on the same behaviour and waits until it has ended.
        ChildAwaiter await_transform(Routine child);
        // Waits until an already started routine has ended.
        ChildAwaiter await_transform(RoutineHandle started);
    };
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : handle(handle) {}
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over to whoever runs it.
    [[nodiscard]] Handle Release() { return std::exchange(handle, nullptr); }

private:
    Handle handle;
};

} // namespace engine
