#include "content/mission_guidance.h"

#include <memory>

#include <glm/ext/matrix_transform.hpp>

#include "content/hud_elements.h"
#include "content/hud_sprites.h"
#include "content/mesh_shaping.h"
#include "content/model_parts.h"
#include "content/swing_motion.h"
#include "engine/graphics/mesh_builder.h"

namespace content {

namespace {

using MeshShaping::Merged;
using MeshShaping::Place;
using MeshShaping::Transformed;
namespace Build = engine::MeshBuilder;

// Warm and bright, to stand out from the grass, the sand and the sea.
constexpr engine::Color ArrowHead{1.0f, 0.62f, 0.12f, 1.0f};
constexpr engine::Color ArrowShaft{1.0f, 0.8f, 0.28f, 1.0f};
// The arrow's tip floats this high over its target at the bottom of its bob.
constexpr float ArrowLift = 2.0f;

constexpr float HandSize = 170.0f;

// A four-sided head, tip down at the origin, under a square shaft: it reads as an arrow from every
// side while it turns.
std::shared_ptr<const engine::Mesh> ArrowMesh() {
    static const std::shared_ptr<const engine::Mesh> mesh = [] {
        const glm::mat4 tipDown = glm::rotate(glm::mat4(1.0f), glm::radians(180.0f), engine::Vector3(1.0f, 0.0f, 0.0f));
        engine::Mesh arrow =
            Merged({Transformed(Build::Cone(0.85f, 1.1f, 4, ArrowHead), Place({0.0f, 0.55f, 0.0f}) * tipDown),
                    Transformed(Build::Box({0.46f, 1.1f, 0.46f}, ArrowShaft), Place({0.0f, 1.65f, 0.0f}, 45.0f))});
        arrow.SetName("Mission Arrow");
        return std::make_shared<const engine::Mesh>(std::move(arrow));
    }();
    return mesh;
}

} // namespace

game::Arrow3D& BuildMissionArrow(engine::Scene& scene) {
    engine::GameObject& root = scene.CreateGameObject("Mission Arrow");
    engine::GameObject& model = AddModelPart(root, "Arrow Model", ArrowMesh(), {0.0f, ArrowLift, 0.0f});
    auto& bob = model.AddComponent<SwingMotion>();
    bob.swing = {0.0f, 0.45f, 0.0f};
    bob.period = 1.1f;
    bob.turnSpeed = 90.0f;
    return root.AddComponent<game::Arrow3D>();
}

game::TutorialHand& BuildTutorialHand(engine::GameObject& canvas) {
    engine::GameObject& hand =
        AddElement(canvas, "Tutorial Hand", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}}).GetGameObject();
    engine::Image& picture =
        AddPicture(hand, "Hand Picture", {{0.5f, 0.5f}, {0.5f, 0.5f}, {HandSize, HandSize}, HandTipPivot}, "hand",
                   engine::Color::White());
    // Leaning a little, as a right hand reaches for a button.
    picture.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 18.0f});
    // Away from the point along the finger and back, as a tap.
    auto& tap = picture.GetGameObject().AddComponent<SwingMotion>();
    tap.swing = {14.0f, -30.0f, 0.0f};
    tap.period = 0.9f;
    return hand.AddComponent<game::TutorialHand>();
}

} // namespace content
