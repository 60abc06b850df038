#pragma once

#include <string>

#include "engine/core/log.h"
#include "engine/math/color.h"

namespace game {

// The scene-wide floating messages, as gameplay sees them. The HUD's info panel implements it and
// registers itself as the current service while it exists (and clears it when it goes).
class IInGameMessages {
public:
    virtual ~IInGameMessages() = default;

    // Shows `text` in `color`; at most `maxCount` such messages stay on screen, the oldest going first.
    virtual void CreateText(const std::string& text, engine::Color color, int maxCount) = 0;

    [[nodiscard]] static IInGameMessages* Current() { return current; }
    static void SetCurrent(IInGameMessages* messages) { current = messages; }

    // Through the current service; with none (headless runs, tests) the text goes to the log instead.
    static void Show(const std::string& text, engine::Color color, int maxCount) {
        if (current != nullptr) {
            current->CreateText(text, color, maxCount);
        } else {
            engine::Log::Info("message: " + text);
        }
    }

private:
    inline static IInGameMessages* current = nullptr;
};

} // namespace game
