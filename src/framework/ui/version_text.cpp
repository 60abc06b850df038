/*
 * Puts "V " and the application's version into the text component of its own element once, on
 * waking; without such a component nothing happens.
 */
#include "framework/ui/version_text.h"

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace Quillon::UI {

void VersionText::Awake() {
    if (engine::Text* label = GetGameObject().GetComponent<engine::Text>()) {
        label->SetText("V " + engine::Application::Version());
    }
}

} // namespace Quillon::UI
