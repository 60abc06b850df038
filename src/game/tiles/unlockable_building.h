#pragma once

namespace game {

// A building that a finished tile makes ready for construction. Building components implement it
// next to their component base; a tile finds it on the components listed in its unlock list.
class IUnlockableBuilding {
public:
    virtual ~IUnlockableBuilding() = default;

    virtual void SetReady() = 0;
};

} // namespace game
