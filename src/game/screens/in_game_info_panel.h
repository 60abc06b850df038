#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "engine/math/color.h"
#include "framework/ui/animated_info_panel.h"
#include "game/screens/in_game_messages.h"
#include "game/screens/text_info.h"

namespace game {

// The scene's floating messages ("insufficient resources!", "Upgraded to level 2"): each is a copy of
// the message template that plays once under the panel's AnimatedInfoPanel and goes by itself. While
// it exists it is the game's current IInGameMessages.
class InGameInfoPanel : public engine::Behaviour, public IInGameMessages {
public:
    // The live panel, or null.
    [[nodiscard]] static InGameInfoPanel* Instance() { return instance.Get(); }

    // Set in the scene: a floating info that carries a TextInfo.
    engine::Template warningInfo;

    // A new message in `color`, at most `maxCount` messages of its info name on screen (the oldest
    // goes first). Returns its text, for the caller to change; null without an info panel or with a
    // template that carries no TextInfo.
    TextInfo* CreateTextInfo(const std::string& text, engine::Color color, int maxCount);
    // The same, for gameplay that only shows messages.
    void CreateText(const std::string& text, engine::Color color, int maxCount) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<InGameInfoPanel> instance;

    // On the same element, taken when created.
    engine::Ref<Quillon::UI::AnimatedInfoPanel> animatedInfoPanel;
};

} // namespace game
