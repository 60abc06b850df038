#pragma once

namespace game {

class PathfingObject;

// Implemented by components whose object carries a walk-to region, so that other code reaches it
// without knowing the component's type.
class IPathfingObject {
public:
    [[nodiscard]] virtual game::PathfingObject* PathfingObject() const = 0;

protected:
    ~IPathfingObject() = default;
};

} // namespace game
