#pragma once

namespace game {

// What the developer window needs of a factory: to finish at once every production it holds.
// Implemented by the factory's component on a registered building.
class IProductionCompletion {
public:
    virtual ~IProductionCompletion() = default;

    virtual void CompleteProductions() = 0;
};

} // namespace game
