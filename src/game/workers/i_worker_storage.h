#pragma once

namespace game {

class ItemReceiver;
struct ItemType;

// What a worker needs of a storage it unloads into. The storage building implements it on the
// component that sits on the storage's map object; a path region on the same object, when there is
// one, is where the worker stands to unload.
class IWorkerStorage {
public:
    // Whether the storage's building is finished; an unfinished storage takes nothing.
    [[nodiscard]] virtual bool IsCompleted() const = 0;
    // The one kind the storage holds, or null when it holds none.
    [[nodiscard]] virtual const ItemType* GetItemType() const = 0;
    // Where the items fly to. The storage must count a flight as held from its start, so that the room
    // below already leaves out the items still in the air.
    [[nodiscard]] virtual ItemReceiver* GetItemReceiver() const = 0;
    // Capacity minus what is held and booked, never below 0.
    [[nodiscard]] virtual int GetRemainingCapacity() const = 0;

protected:
    IWorkerStorage() = default;
    IWorkerStorage(const IWorkerStorage&) = default;
    IWorkerStorage& operator=(const IWorkerStorage&) = default;
    ~IWorkerStorage() = default;
};

} // namespace game
