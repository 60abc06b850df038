#pragma once

#include <string>

namespace game {

// What progression needs to know about the world's buildings. The world controller implements
// it and registers itself as the current provider while it exists (and clears it when it goes).
class IBuildingLookup {
public:
    virtual ~IBuildingLookup() = default;

    // False when no building is registered under key, or when it is not completed.
    [[nodiscard]] virtual bool IsBuildingCompleted(const std::string& key) const = 0;

    [[nodiscard]] static IBuildingLookup* Current() { return current; }
    static void SetCurrent(IBuildingLookup* lookup) { current = lookup; }

    // Asks the current provider; with none, no building is registered, so the answer is false.
    [[nodiscard]] static bool CurrentHasCompleted(const std::string& key) {
        return current != nullptr && current->IsBuildingCompleted(key);
    }

private:
    inline static IBuildingLookup* current = nullptr;
};

} // namespace game
