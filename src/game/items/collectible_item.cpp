/*
 * Runs a pick-up from its appearance to its hand-over. Init resets the state and leads to
 * SetReady, directly or when the jump animation completes. Collect then starts the flight, whose
 * completion calls Arrived, and that informs the listeners and the collector before releasing the
 * object. `flying` and `collector` carry the state between these steps. For a pooled object the
 * return event runs EndLife, while the listeners added by Wire stay in place for the next Init.
 */
#include "game/items/collectible_item.h"

#include "engine/core/object.h"
#include "engine/tween/tween_manager.h"
#include "framework/pooling/pool_object.h"
#include "framework/pooling/pooled_release.h"
#include "game/effects/collectible_object_jump_animation.h"
#include "game/items/item_collector.h"
#include "game/items/lerp_target_transform.h"
#include "game/items/object_destroyer.h"
#include "game/services/game_controller.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) {
        target->SetActive(shown);
    }
}

template <typename T>
engine::Ref<T> FindOn(const engine::GameObject& object) {
    T* found = object.GetComponent<T>();
    return found != nullptr ? found->template SelfRef<T>() : engine::Ref<T>();
}

} // namespace

void CollectibleItem::Init(const ItemType& kind, int itemCount, bool noDestroy) {
    Show(circle, false);
    // Must come before SetIsReady, which has no effect until the collider has been found, and
    // before Play, so that the end of the animation is heard.
    Wire();
    SetIsReady(false);
    item = &kind;
    count = itemCount;
    flying = false;
    collector.Reset();
    if (ObjectDestroyer* remover = destroyer.Get()) {
        // Cancelled before `noDestroy` is looked at, so that a removal time set by an earlier Init
        // does not carry over to an item meant to stay.
        remover->Cancel();
        if (!noDestroy) {
            remover->Set(kind.ItemDestroyTime);
        }
    }
    ShowModel(kind);
    if (CollectibleObjectJumpAnimation* animation = spawnAnimation.Get()) {
        animation->Play();
    } else {
        SetReady();
    }
}

void CollectibleItem::Wire() {
    if (!wired) {
        // A pooled object passes here on every Init; without this flag the mover would gain
        // another listener each time and one landing would run Arrived repeatedly.
        wired = true;
        const engine::GameObject& self = GetGameObject();
        destroyer = FindOn<ObjectDestroyer>(self);
        collider = FindOn<engine::Collider>(self);
        lerpTargetTransform = FindOn<LerpTargetTransform>(self);
        if (LerpTargetTransform* mover = lerpTargetTransform.Get()) {
            moverListener = mover->onCompleted.AddListener([this] { Arrived(); });
        }
        // However a pooled life ends (collected, expired), it ends here.
        if (auto* pooled = self.GetComponent<Quillon::PoolObject>()) {
            pooled->onReturnEvent.AddListener([this] { EndLife(); });
        }
    }
    CollectibleObjectJumpAnimation* animation = spawnAnimation.Get();
    // `spawnAnimation` may be replaced between two Inits. The listener then moves to the new
    // animation, so that the old one can no longer make this item ready.
    if (animation != listenedAnimation.Get()) {
        if (CollectibleObjectJumpAnimation* old = listenedAnimation.Get()) {
            old->OnCompleted.RemoveListener(animationListener);
        }
        listenedAnimation = spawnAnimation;
        if (animation != nullptr) {
            animationListener = animation->OnCompleted.AddListener([this] { SetReady(); });
        }
    }
}

void CollectibleItem::ShowModel(const ItemType& kind) {
    engine::GameObject* holder = body.Get();
    if (holder == nullptr) {
        return;
    }
    const GameController* services = GameController::Instance();
    const ItemPresentation* presentation = services != nullptr ? services->itemPresentation : nullptr;
    // Kinds are compared by ItemObject, so two kinds that share a model reuse the one already
    // made. A model destroyed elsewhere empties the reference and forces a new one.
    const bool sameModel = model && modelItem != nullptr && modelItem->ItemObject == kind.ItemObject;
    if (!sameModel) {
        if (engine::GameObject* old = model.Get()) {
            // Hidden at once: destruction waits for the end of the frame.
            old->SetActive(false);
            engine::Object::Destroy(*old);
        }
        model.Reset();
        modelItem = &kind;
        if (presentation != nullptr) {
            if (engine::GameObject* made = presentation->AddItemModel(kind, *holder)) {
                model = made->SelfRef();
            }
        }
    }
    const float modelHeight = presentation != nullptr ? presentation->ModelHeight(kind) : 0.0f;
    // Raised by half the model's height plus the kind's Height: a model 0.6 high with Height 0.1
    // gives 0.3 + 0.1 = 0.4. Without a presentation just Height counts.
    holder->GetTransform().SetLocalPosition(engine::Vector3(0.0f, modelHeight * 0.5f + kind.Height, 0.0f));
    holder->SetActive(true);
}

void CollectibleItem::SetReady() {
    Show(circle, true);
    SetIsReady(true);
}

bool CollectibleItem::IsReady() const {
    const engine::Collider* trigger = collider.Get();
    return trigger != nullptr && trigger->IsEnabled();
}

void CollectibleItem::SetIsReady(bool value) {
    if (engine::Collider* trigger = collider.Get()) {
        trigger->SetEnabled(value);
    }
}

ItemCollector* CollectibleItem::Collector() const { return collector.Get(); }

bool CollectibleItem::Collect(ItemCollector& taker) {
    // A second collector touching the item in flight is refused, so it cannot be counted twice.
    if (flying) {
        return false;
    }
    if (ObjectDestroyer* remover = destroyer.Get()) {
        remover->Cancel();
    }
    Show(circle, false);
    // Set together with `collector` before the flight begins, because without a mover Arrived runs
    // inside this call and reads the collector.
    flying = true;
    collector = taker.SelfRef<ItemCollector>();
    if (LerpTargetTransform* mover = lerpTargetTransform.Get()) {
        mover->target = taker.GetGameObject().SelfRef();
        mover->Play();
    } else {
        // Nothing to fly with: it arrives at once.
        Arrived();
    }
    return true;
}

void CollectibleItem::Update() {
    // The collector went away mid-flight: there is nowhere to land.
    if (flying && !collector) {
        Release();
    }
}

void CollectibleItem::OnDestroy() {
    if (LerpTargetTransform* mover = lerpTargetTransform.Get()) {
        mover->onCompleted.RemoveListener(moverListener);
    }
    // Uses the animation actually listened to, since `spawnAnimation` may have changed after the
    // last Wire.
    if (CollectibleObjectJumpAnimation* animation = listenedAnimation.Get()) {
        animation->OnCompleted.RemoveListener(animationListener);
    }
}

void CollectibleItem::Arrived() {
    if (onCollected.HasListeners()) {
        onCollected.Invoke();
    }
    if (ItemCollector* taker = collector.Get()) {
        taker->Collected(*this);
    }
    // Comes last because the end of a pooled life clears `collector` and the `onCollected`
    // listeners, both needed above.
    Release();
}

void CollectibleItem::Release() {
    // Cleared first so that Update does not release the object again while it waits to be
    // destroyed.
    flying = false;
    Quillon::ReleaseObject(GetGameObject());
}

void CollectibleItem::EndLife() {
    flying = false;
    collector.Reset();
    if (ObjectDestroyer* remover = destroyer.Get()) {
        remover->Cancel();
    }
    if (LerpTargetTransform* mover = lerpTargetTransform.Get()) {
        // A life cut short in mid-flight would otherwise leave the mover enabled, and it could
        // still report a landing.
        mover->Stop();
    }
    engine::TweenManager::Get().KillTweensOf(GetGameObject());
    onCollected.RemoveAllListeners();
}

} // namespace game
