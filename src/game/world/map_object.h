#pragma once

#include "engine/core/component.h"
#include "game/design/map_object_type.h"

namespace game {

// Marks a scene object as one of a named kind, so that workers and missions can find the objects of
// that kind through the world controller.
class MapObject : public engine::Behaviour {
public:
    // Set in the scene; design data that outlives the object. Null counts as a kind with no name.
    const MapObjectType* ObjectType = nullptr;
};

} // namespace game
