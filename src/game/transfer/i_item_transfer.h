#pragma once

#include <string_view>

namespace game {

// A source that item-sending routines drain, seen through three questions. Implemented by components:
// a routine holds its source weakly through the component and ends once it is gone.
class IItemTransfer {
public:
    virtual ~IItemTransfer() = default;

    // Units of that item the source holds.
    [[nodiscard]] virtual int GetItemCount(std::string_view itemName) = 0;
    // Removes up to `count` units and returns how many were removed (0 when none).
    virtual int DecreaseItem(std::string_view itemName, int count) = 0;
    // Whether the source may go on sending.
    [[nodiscard]] virtual bool IsAvailable() = 0;

protected:
    IItemTransfer() = default;
    IItemTransfer(const IItemTransfer&) = default;
    IItemTransfer& operator=(const IItemTransfer&) = default;
};

} // namespace game
