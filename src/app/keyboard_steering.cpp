/*
 * Reads the held keys as a direction and passes it to the scene's joystick.
 */
#include "app/keyboard_steering.h"

#include <glm/geometric.hpp>

#include "engine/core/input.h"
#include "engine/core/scene_manager.h"
#include "framework/joystick/joystick.h"

namespace app {

namespace {

float Axis(engine::Key negative, engine::Key negativeArrow, engine::Key positive, engine::Key positiveArrow) {
    const bool down = engine::Input::GetKey(negative) || engine::Input::GetKey(negativeArrow);
    const bool up = engine::Input::GetKey(positive) || engine::Input::GetKey(positiveArrow);
    // Both sides held give 1 - 1 = 0.
    return static_cast<float>(up) - static_cast<float>(down);
}

} // namespace

engine::Vector2 KeyboardDirection() {
    using engine::Key;
    const engine::Vector2 held{Axis(Key::A, Key::Left, Key::D, Key::Right), Axis(Key::S, Key::Down, Key::W, Key::Up)};
    // Normalizing zero would divide by zero; right and up together, (1, 1), become about (0.71,
    // 0.71).
    return held == engine::Vector2(0.0f) ? held : glm::normalize(held);
}

void KeyboardSteering::Steer(engine::SceneManager& scenes) {
    if (!joystick) {
        if (Quillon::Joystick* found = scenes.FindObjectOfType<Quillon::Joystick>()) {
            joystick = found->SelfRef<Quillon::Joystick>();
        }
    }
    // A zero direction is passed on too, so releasing the keys is reported; without a joystick
    // nothing happens.
    if (Quillon::Joystick* current = joystick.Get()) {
        current->SetKeyboardDirection(KeyboardDirection());
    }
}

} // namespace app
