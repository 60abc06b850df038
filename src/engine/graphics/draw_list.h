#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/runtime.h"

namespace engine {

// Where a drawn component sits in its draw list, so that it leaves in the same time however long
// the list is: two thousand items going at once stay cheap.
class DrawListSlot {
private:
    template <typename T>
    friend class DrawList;

    std::size_t drawListIndex = 0;
};

// The switched-on components of one kind that the renderer draws, as a runtime service
// (runtime.Service<DrawList<MeshRenderer>>()). A component joins when it is switched on and leaves
// when switched off, which the engine always does before destroying it, so the renderer walks these
// lists instead of every object of every scene and never asks a component what it is. The order is
// that of joining, except that one leaving hands its place to the last. T derives from DrawListSlot.
template <typename T>
class DrawList {
public:
    explicit DrawList(Runtime& /*runtime*/) {}

    [[nodiscard]] const std::vector<T*>& Items() const { return items; }

    void Add(T& item) {
        Slot(item).drawListIndex = items.size();
        items.push_back(&item);
    }

    // Nothing happens for an item that is not listed.
    void Remove(T& item) {
        const std::size_t index = Slot(item).drawListIndex;
        if (index >= items.size() || items[index] != &item) {
            return;
        }
        T* last = items.back();
        items[index] = last;
        Slot(*last).drawListIndex = index;
        items.pop_back();
    }

    // What a component calls from OnEnable and OnDisable.
    static void Join(T& item) { Runtime::Current().Service<DrawList<T>>().Add(item); }
    static void Leave(T& item) { Runtime::Current().Service<DrawList<T>>().Remove(item); }

private:
    static DrawListSlot& Slot(T& item) { return item; }

    std::vector<T*> items;
};

} // namespace engine
