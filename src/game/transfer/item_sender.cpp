#include "game/transfer/item_sender.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "game/transfer/i_item_transfer.h"
#include "game/transfer/i_required_item_transfer.h"
#include "game/transfer/item_receiver.h"
#include "game/transfer/transfared_item.h"

namespace game {

namespace {

constexpr const char* FlyingItemPoolName = "Flying Items";

// The component that implements `source`, held weakly by a routine; empty, with an error logged, when
// the source is not a component and so cannot tell the routine that it is gone.
engine::Ref<engine::Component> SourceOwner(IItemTransfer& source) {
    auto* component = dynamic_cast<engine::Component*>(&source);
    if (component == nullptr) {
        engine::Log::Error("item transfer source is not a component; nothing is sent");
        return {};
    }
    return component->SelfRef<engine::Component>();
}

// How many of `item` the destination wants now; 0 when it has no destination or wants none.
int WantedNow(IRequiredItemTransfer& source, const ItemType& item) {
    const std::vector<ItemInfo>* wanted = source.GetRequiredItems();
    if (wanted == nullptr) {
        return 0;
    }
    const auto found =
        std::find_if(wanted->begin(), wanted->end(), [&item](const ItemInfo& info) { return info.Item == &item; });
    return found != wanted->end() ? found->Count : 0;
}

engine::Ref<engine::Component> WeakValue(engine::Component* value) {
    return value != nullptr ? value->SelfRef<engine::Component>() : engine::Ref<engine::Component>();
}

} // namespace

int ItemSender::BatchSize(int available) {
    const int fifth = available / 5;
    return fifth > 1 ? fifth : 1;
}

void ItemSender::SendItem(ItemReceiver& receiver, const ItemType& item, int count, engine::Component* value) {
    Quillon::SceneObjectPool::Pool* pool = FlyingItems();
    Quillon::PoolObject* taken = pool != nullptr ? pool->Take() : nullptr;
    auto* flying = dynamic_cast<TransfaredItem*>(taken);
    if (flying == nullptr) {
        if (taken != nullptr) {
            engine::Log::Error("flying item template \"" + transfaredItemTemplate.Name + "\" has no TransfaredItem");
            taken->Return();
        }
        // The items have left their source already: hand them over at once rather than lose them.
        receiver.OnReceiveStart(this, item, count, value);
        receiver.OnReceiveEnd(this, item, count, value);
        return;
    }
    flying->Send(*this, receiver, item, count, value);
}

Quillon::SceneObjectPool::Pool* ItemSender::FlyingItems() {
    if (Quillon::SceneObjectPool* pool = flyingItemPool.Get()) {
        return pool->GetPool(FlyingItemPoolName);
    }
    if (!transfaredItemTemplate.IsValid()) {
        engine::Log::Error("item sender on \"" + GetGameObject().Name() + "\" has no flying item template");
        return nullptr;
    }
    engine::GameObject& holder = GetGameObject().GetScene().CreateGameObject(FlyingItemPoolName, &GetTransform());
    auto& pool = holder.AddComponent<Quillon::SceneObjectPool>();
    flyingItemPool = pool.SelfRef<Quillon::SceneObjectPool>();
    return &pool.AddPool(Quillon::SceneObjectPool::Pool(FlyingItemPoolName, transfaredItemTemplate, 0, true));
}

engine::RoutineHandle ItemSender::StartItemsTransfer(ItemReceiver& receiver, IItemTransfer& itemTransfer,
                                                     const ItemType& item, engine::Component* value) {
    return StartItemsTransfer(receiver, itemTransfer, std::vector<const ItemType*>{&item}, value);
}

engine::RoutineHandle ItemSender::StartItemsTransfer(ItemReceiver& receiver, IItemTransfer& itemTransfer,
                                                     std::vector<const ItemType*> items, engine::Component* value) {
    engine::Ref<engine::Component> owner = SourceOwner(itemTransfer);
    if (!owner) {
        return {};
    }
    return StartRoutine(ISendItems(receiver.SelfRef<ItemReceiver>(), std::move(owner), &itemTransfer, std::move(items),
                                   WeakValue(value)));
}

engine::RoutineHandle ItemSender::StartRequiredItemsTransfer(IRequiredItemTransfer& requiredItemTransfer,
                                                             ItemReceiver& receiver) {
    engine::Ref<engine::Component> owner = SourceOwner(requiredItemTransfer);
    if (!owner) {
        return {};
    }
    return StartRoutine(ISendRequiredItems(std::move(owner), &requiredItemTransfer, receiver.SelfRef<ItemReceiver>()));
}

// `itemSend` is used only while `sourceOwner`, the component it belongs to, lives.
engine::Routine ItemSender::ISendItems(engine::Ref<ItemReceiver> receiver, engine::Ref<engine::Component> sourceOwner,
                                       IItemTransfer* itemSend, std::vector<const ItemType*> items,
                                       engine::Ref<engine::Component> value) {
    const engine::WaitForSeconds pause{SendPause};
    while (sourceOwner && itemSend->IsAvailable()) {
        for (const ItemType* item : items) {
            ItemReceiver* target = receiver.Get();
            if (target == nullptr || !sourceOwner) {
                co_return;
            }
            if (item == nullptr) {
                continue;
            }
            const int available = itemSend->GetItemCount(item->ItemName);
            if (available <= 0) {
                continue;
            }
            const int sent = itemSend->DecreaseItem(item->ItemName, BatchSize(available));
            if (sent != 0) {
                SendItem(*target, *item, sent, value.Get());
                co_await pause;
            }
        }
        co_await pause;
    }
}

// `requiredItemTransfer` is used only while `sourceOwner`, the component it belongs to, lives.
engine::Routine ItemSender::ISendRequiredItems(engine::Ref<engine::Component> sourceOwner,
                                               IRequiredItemTransfer* requiredItemTransfer,
                                               engine::Ref<ItemReceiver> receiver) {
    const engine::WaitForSeconds pause{SendPause};
    // Each pass walks its own copy of the wanted list: the destination refills its list on every call,
    // and another character feeding it calls too. The wanted count itself is asked afresh before each
    // flight, so what others booked meanwhile is never sent twice. The copy keeps its room between
    // passes and stops allocating after the first.
    std::vector<ItemInfo> pass;
    while (sourceOwner) {
        const std::vector<ItemInfo>* wanted = requiredItemTransfer->GetRequiredItems();
        if (wanted == nullptr) {
            co_return;
        }
        pass.assign(wanted->begin(), wanted->end());
        for (const ItemInfo& entry : pass) {
            ItemReceiver* target = receiver.Get();
            if (target == nullptr || !sourceOwner) {
                co_return;
            }
            if (entry.Item == nullptr) {
                continue;
            }
            const int want = WantedNow(*requiredItemTransfer, *entry.Item);
            const int have = want > 0 ? requiredItemTransfer->GetItemCount(entry.Item->ItemName) : 0;
            if (have <= 0) {
                continue;
            }
            const int sent = requiredItemTransfer->DecreaseItem(entry.Item->ItemName, BatchSize(std::min(have, want)));
            if (sent != 0) {
                SendItem(*target, *entry.Item, sent, nullptr);
                co_await pause;
            }
        }
        co_await pause;
    }
}

} // namespace game
