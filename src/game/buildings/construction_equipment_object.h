#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"

namespace engine {
class Transform;
}

namespace game {

class BuildingConstructionController;
class PartController;

// Site equipment (scaffolding, tools) that stands on an untouched site and shrinks away when the
// first piece of the building appears. A site restored with pieces already shown has none.
class ConstructionEquipmentObject : public engine::Behaviour {
public:
    static constexpr float ShrinkSeconds = 0.25f;

protected:
    // Finds the site and the parts on this object or above it and listens for the site's set-up.
    void Awake() override;
    void OnDisable() override;

private:
    void OnSiteInit();
    void OnFirstPart(engine::Transform& part);
    void StopListening();
    void StopListeningForParts();

    engine::Ref<BuildingConstructionController> constructionController;
    engine::Ref<PartController> partController;
    engine::Event<>::ListenerId initListener = 0;
    engine::Event<engine::Transform&>::ListenerId partListener = 0;
    engine::Tween shrinkTween;
};

} // namespace game
