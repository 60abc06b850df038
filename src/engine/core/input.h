#pragma once

#include <bitset>
#include <cstddef>

namespace engine {

enum class Key : std::size_t {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Up, Down, Left, Right, Space, Enter, Escape, Backspace, Tab, F1, F2, F3, F4,
    Count
};

// Key state for the current frame. The platform (or a test) reports presses and releases; the frame
// loop clears the per-frame edges at the end of each frame.
class Input {
public:
    [[nodiscard]] static bool GetKey(Key key) { return held[Index(key)]; }
    [[nodiscard]] static bool GetKeyDown(Key key) { return pressed[Index(key)]; }
    [[nodiscard]] static bool GetKeyUp(Key key) { return released[Index(key)]; }

    static void PressKey(Key key);
    static void ReleaseKey(Key key);
    static void EndFrame();
    static void Reset();

private:
    static constexpr std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;
    static inline Keys held;
    static inline Keys pressed;
    static inline Keys released;
};

} // namespace engine
