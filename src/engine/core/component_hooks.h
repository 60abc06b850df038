#pragma once

#include <cstdint>
#include <type_traits>

namespace engine {

class Component;

// The per-frame hooks a component type overrides. The frame passes visit only the components whose
// type has the hook, so a type that does not override Update costs nothing per frame.
enum class FrameHook : std::uint8_t { None = 0, Start = 1, Update = 2, LateUpdate = 4 };

constexpr FrameHook operator|(FrameHook a, FrameHook b) {
    return static_cast<FrameHook>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool Has(FrameHook set, FrameHook hook) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(hook)) != 0;
}

// `&T::Update` names the most derived declaration of Update, so its type is `void (Component::*)()`
// exactly when no class between T and Component declares one. This is decided by the compiler from
// the declarations themselves: an override cannot be missed. A declaration the check cannot see (a
// private one, or an overload set) counts as an override, which only costs a visit.
#define ENGINE_OVERRIDES_HOOK(T, Hook)                                                                       \
    ([] {                                                                                                    \
        if constexpr (requires { &T::Hook; }) {                                                              \
            return !std::is_same_v<decltype(&T::Hook), void (Component::*)()>;                               \
        } else {                                                                                             \
            return true;                                                                                     \
        }                                                                                                    \
    }())

template <typename T>
constexpr FrameHook FrameHooksOf() {
    FrameHook hooks = FrameHook::None;
    if constexpr (ENGINE_OVERRIDES_HOOK(T, Start)) {
        hooks = hooks | FrameHook::Start;
    }
    if constexpr (ENGINE_OVERRIDES_HOOK(T, Update)) {
        hooks = hooks | FrameHook::Update;
    }
    if constexpr (ENGINE_OVERRIDES_HOOK(T, LateUpdate)) {
        hooks = hooks | FrameHook::LateUpdate;
    }
    return hooks;
}

#undef ENGINE_OVERRIDES_HOOK

} // namespace engine
