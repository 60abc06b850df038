#include "content/player_character.h"

#include "content/blob_shadow.h"
#include "content/low_poly_models.h"
#include "content/model_parts.h"
#include "content/player_collector.h"
#include "game/items/main_character_bag_controller.h"

namespace content {

namespace {

// The right hand, at the side of the torso and a little forward, where the axe is held ready.
constexpr engine::Vector3 HandPosition{0.42f, 0.72f, 0.12f};

void BuildCharacterLook(engine::GameObject& character) {
    AddModelPart(character, "Body", Models::CharacterBody());
    AddModelPart(character, "Head", Models::CharacterHead());
    engine::GameObject& hand = AddModelPart(character, "Hand", Models::CharacterHand(), HandPosition);
    engine::GameObject& axe = AddModelPart(hand, "Axe", Models::Axe());
    // Tipped up and out, as if resting on the shoulder between swings.
    axe.GetTransform().SetLocalEulerAngles({-35.0f, 10.0f, 0.0f});
    auto& shadow = character.AddComponent<BlobShadow>();
    shadow.radius = 0.6f;
}

} // namespace

engine::GameObject& BuildPlayerCharacter(engine::Scene& scene, const engine::Vector3& spawnPosition, float yaw) {
    engine::GameObject& player = scene.CreateGameObject("Player");
    player.SetTag("Player");
    player.GetTransform().SetPosition(spawnPosition);
    player.GetTransform().SetEulerAngles({0.0f, yaw, 0.0f});
    BuildCharacterLook(player);
    AttachPlayerComponents(player);
    return player;
}

void AttachPlayerComponents(engine::GameObject& player) {
    player.AddComponent<game::MainCharacterBagController>();
    AttachPlayerCollector(player);
}

} // namespace content
