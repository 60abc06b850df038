#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace game::MissionTexts {

// Missions are shown counted from 1.
[[nodiscard]] inline std::string Header(int missionIndex) { return "Mission " + std::to_string(missionIndex + 1); }
[[nodiscard]] inline std::string Completed(int missionIndex) { return Header(missionIndex) + " completed"; }

// Sets the label when the scene has one.
inline void Set(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* live = label.Get()) {
        live->SetText(text);
    }
}

} // namespace game::MissionTexts
