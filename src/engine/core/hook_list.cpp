/*
 * Keeps entries sorted by update key, so one binary search finds either a component's entry or the
 * place to insert it. Remove blanks the pointer but leaves the key, which shifts nothing and lets
 * Add refill the same slot. CompactIfSparse erases the blanks between passes.
 */
#include "engine/core/hook_list.h"

#include <algorithm>

#include "engine/core/component.h"

namespace engine {

std::size_t HookList::PositionOf(std::uint64_t key) const {
    const auto found = std::lower_bound(entries.begin(), entries.end(), key,
                                        [](const Entry& entry, std::uint64_t k) { return entry.key < k; });
    return static_cast<std::size_t>(found - entries.begin());
}

void HookList::Add(Component& component) {
    const std::uint64_t key = component.UpdateOrderKey();
    const std::size_t position = PositionOf(key);
    if (position < entries.size() && entries[position].key == key) {
        if (entries[position].component == nullptr) {
            entries[position].component = &component;
            --holes;
        }
        // A component that is already listed stays as it is.
        return;
    }
    entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(position), Entry{key, &component});
    // Keeps the pass on the component it is visiting.
    if (visiting && position <= cursor) {
        // With the cursor at 2, an insertion at 2 moves the visited entry to 3; without this step
        // it would be visited twice.
        ++cursor;
    }
}

void HookList::Remove(const Component& component) {
    const std::uint64_t key = component.UpdateOrderKey();
    const std::size_t position = PositionOf(key);
    if (position < entries.size() && entries[position].key == key && entries[position].component != nullptr) {
        entries[position].component = nullptr;
        ++holes;
    }
}

void HookList::CompactIfSparse() {
    // A pooled object switched off and on again refills its own hole, so a few holes are worth keeping.
    if (visiting || holes * 4 <= entries.size()) {
        // Of 8 entries, 2 holes are kept and 3 are closed.
        return;
    }
    std::erase_if(entries, [](const Entry& entry) { return entry.component == nullptr; });
    holes = 0;
}

} // namespace engine
