#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// The id of a state or parameter name (32-bit FNV-1a). Controllers refuse names whose ids clash,
// so an id stands for its name. 0 is never an id: it means "no state".
[[nodiscard]] constexpr std::uint32_t AnimatorHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
    }
    return hash == 0 ? 1u : hash;
}

} // namespace engine
