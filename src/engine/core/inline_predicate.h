#pragma once

#include <cstddef>
#include <new>
#include <type_traits>

namespace engine {

// A small callable answering yes or no, kept inline and trivially copyable so that it can stand in
// a co_await expression: GCC 12 destroys the non-trivial temporaries of a co_await expression
// twice, so a wait must own nothing that has a destructor. Capture by reference or pointer.
class InlinePredicate {
public:
    static constexpr std::size_t Capacity = 48;

    InlinePredicate() = default;

    template <typename F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, InlinePredicate> && std::is_invocable_r_v<bool, const F&>)
    InlinePredicate(F predicate) : call(&Call<F>) {
        static_assert(std::is_trivially_copyable_v<F> && std::is_trivially_destructible_v<F>,
                      "a wait predicate must capture only references, pointers and plain values");
        static_assert(sizeof(F) <= Capacity && alignof(F) <= alignof(std::max_align_t),
                      "a wait predicate must capture at most a few references");
        ::new (static_cast<void*>(storage)) F(predicate);
    }

    [[nodiscard]] explicit operator bool() const { return call != nullptr; }
    [[nodiscard]] bool operator()() const { return call(storage); }

private:
    template <typename F>
    static bool Call(const void* stored) {
        return (*std::launder(static_cast<const F*>(stored)))();
    }

    alignas(std::max_align_t) unsigned char storage[Capacity]{};
    bool (*call)(const void*) = nullptr;
};

} // namespace engine
