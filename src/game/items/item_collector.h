#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "engine/physics/collider.h"
#include "framework/ui/animated_info_panel.h"
#include "game/design/item_type.h"
#include "game/items/character_bag_controller.h"

namespace game {

class CollectibleItem;

// A character's pick-up volume: the trigger collider on its object meets item objects, and the
// collector decides whether to take them into the character's bag. Items already flying in count
// against the capacity (`comingCount`), so a bag cannot be overfilled by a burst of pick-ups.
class ItemCollector : public engine::Behaviour {
public:
    static constexpr const char* BagFullText = "Bag is full!";

    // Set in the scene.
    engine::Template textInfo;
    engine::Template collectingItemInfo;
    engine::Ref<Quillon::UI::AnimatedInfoPanel> animatedInfoPanel;
    engine::Ref<engine::AudioSource> itemCollectionSound;
    engine::Ref<CharacterBagController> bagController;

    // Whether this collector takes that item at all.
    [[nodiscard]] virtual bool IsAvailable(const CollectibleItem& collectibleItem) const = 0;
    // Whether `count` more bag-space units would not fit beside what is held and flying in.
    [[nodiscard]] virtual bool IsCapacityFull(int count) const;
    [[nodiscard]] virtual int GetBagCapacity() const;
    [[nodiscard]] virtual int GetBagCount() const;
    // An item object has arrived: it adds one item, whatever the count it was made with.
    virtual void Collected(CollectibleItem& collectibleObj);
    virtual void CollectedItem(const ItemType& item, int count);
    // The "+n" pick-up notice.
    virtual void CreateInfo(const ItemType& item, int count);
    virtual void UpdateCapacityDisplay();
    virtual void OnCapacityFull();

    // Items picked up and still flying in.
    [[nodiscard]] int ComingCount() const { return comingCount; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    int comingCount = 0;
    engine::Ref<CharacterBagController> listenedBag;
    CharacterBagController::ItemChangedEvent::ListenerId itemListener = 0;
    CharacterBagController::CapacityChangedEvent::ListenerId capacityListener = 0;
};

} // namespace game
