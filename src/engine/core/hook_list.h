#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

// The components that run one frame hook right now (switched on, and their type has the hook), in
// update order. Switching off leaves a hole that switching on again fills in place; holes are closed
// between passes once they make up a good share of the list.
//
// A pass may add and remove components as it goes: a component added behind the one being visited
// waits for the next pass, one added ahead of it is visited in this one, as a pass over the whole
// list in order would do. Passes do not nest.
class HookList {
public:
    void Add(Component& component);
    void Remove(const Component& component);

    template <typename Visit>
    void ForEach(Visit&& visit) {
        assert(!visiting && "a hook pass was started inside another pass of the same hook");
        visiting = true;
        for (cursor = 0; cursor < entries.size(); ++cursor) {
            if (Component* component = entries[cursor].component) {
                visit(*component);
            }
        }
        visiting = false;
    }

    void CompactIfSparse();
    [[nodiscard]] std::size_t Count() const { return entries.size() - holes; }

private:
    struct Entry {
        std::uint64_t key;
        Component* component;
    };

    [[nodiscard]] std::size_t PositionOf(std::uint64_t key) const;

    std::vector<Entry> entries;
    std::size_t holes = 0;
    std::size_t cursor = 0;
    bool visiting = false;
};

} // namespace engine
