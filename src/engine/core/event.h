#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <utility>

namespace engine {

// A listener list. Adding, removing and raising are safe while a raise is under way: a raise
// calls the listeners that were present when it began and have not been removed since.
template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = std::size_t;

    ListenerId AddListener(Listener listener) {
        const ListenerId id = nextId++;
        entries.push_back(Entry{id, std::move(listener), false});
        return id;
    }

    void RemoveListener(ListenerId id) {
        for (Entry& entry : entries) {
            if (entry.id == id && !entry.removed) {
                entry.removed = true;
                ++removedCount;
            }
        }
        Compact();
    }

    void RemoveAllListeners() {
        for (Entry& entry : entries) {
            entry.removed = true;
        }
        removedCount = entries.size();
        Compact();
    }

    [[nodiscard]] bool HasListeners() const { return entries.size() > removedCount; }
    [[nodiscard]] std::size_t ListenerCount() const { return entries.size() - removedCount; }

    void Invoke(Args... args) {
        ++raiseDepth;
        const std::size_t count = entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (entries[i].removed) {
                continue;
            }
            // Called in place: entries are only erased once no raise is under way, and a deque keeps
            // them where they are while listeners are added.
            entries[i].listener(args...);
        }
        --raiseDepth;
        Compact();
    }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
        bool removed;
    };

    void Compact() {
        if (raiseDepth > 0 || removedCount == 0) {
            return;
        }
        std::erase_if(entries, [](const Entry& entry) { return entry.removed; });
        removedCount = 0;
    }

    std::deque<Entry> entries;
    std::size_t removedCount = 0;
    ListenerId nextId = 1;
    int raiseDepth = 0;
};

} // namespace engine
