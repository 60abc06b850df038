/*
 * Ties the equipment to two events in turn: the site's set-up decides whether it stands at all,
 * and the first part shown after that shrinks it. The part listener is added only once set-up has
 * been heard. In both listener ids 0 means not listening, and OnDisable drops what is still held,
 * since the callbacks capture this object.
 */
#include "game/buildings/construction_equipment_object.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_manager.h"
#include "game/buildings/building_construction_controller.h"
#include "game/tiles/part_controller.h"

namespace game {

void ConstructionEquipmentObject::Awake() {
    engine::GameObject& object = GetGameObject();
    if (auto* found = object.GetComponentInParent<PartController>(true)) {
        partController = found->SelfRef<PartController>();
    }
    if (auto* site = object.GetComponentInParent<BuildingConstructionController>(true)) {
        constructionController = site->SelfRef<BuildingConstructionController>();
        initListener = site->OnInitEvent().AddListener([this] { OnSiteInit(); });
    }
}

void ConstructionEquipmentObject::OnDisable() { StopListening(); }

void ConstructionEquipmentObject::OnSiteInit() {
    PartController* parts = partController.Get();
    if (parts == nullptr) {
        return;
    }
    // Even one part already shown, say 1 of 8, hides the equipment at once, with no tween and no
    // part listener.
    if (parts->ActivePartCount() > 0) {
        GetGameObject().SetActive(false);
        return;
    }
    // A repeated set-up event finds a non-zero id here, so no second listener is added and the
    // first id is not lost.
    if (partListener == 0) {
        partListener = parts->OnActivePart.AddListener([this](engine::Transform& part) { OnFirstPart(part); });
    }
}

void ConstructionEquipmentObject::OnFirstPart(engine::Transform& /*part*/) {
    // Dropped before the tween starts, so that later parts do not start the shrinking again.
    StopListeningForParts();
    shrinkTween = engine::TweenManager::Get()
                      .Scale(GetTransform(), 0.0f, ShrinkSeconds)
                      .SetEase(engine::Ease::InBack);
}

void ConstructionEquipmentObject::StopListening() {
    if (BuildingConstructionController* site = constructionController.Get(); site != nullptr && initListener != 0) {
        site->OnInitEvent().RemoveListener(initListener);
    }
    // Cleared even when the site is already gone, so a repeated call has nothing left to remove.
    initListener = 0;
    StopListeningForParts();
}

void ConstructionEquipmentObject::StopListeningForParts() {
    if (PartController* parts = partController.Get(); parts != nullptr && partListener != 0) {
        parts->OnActivePart.RemoveListener(partListener);
    }
    partListener = 0;
}

} // namespace game
