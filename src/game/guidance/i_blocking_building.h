#pragma once

namespace game {

// What a walk-to region needs of the building that can stand in its way: whether it is finished.
// Building controllers implement it.
class IBlockingBuilding {
public:
    [[nodiscard]] virtual bool IsCompleted() const = 0;

protected:
    ~IBlockingBuilding() = default;
};

} // namespace game
