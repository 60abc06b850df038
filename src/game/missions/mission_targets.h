#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace game {

class BuildingController;
class StopPoint;
class TileController;

// The world lookups and guidance the mission kinds share. A key the world does not know is an
// authoring fault: it is logged and the mission goes on without that target.
namespace MissionTargets {

[[nodiscard]] BuildingController* FindBuilding(const std::string& key);
[[nodiscard]] TileController* FindTile(const std::string& key);
// The object registered under the key, of whatever building kind; null when there is none.
[[nodiscard]] engine::GameObject* FindBuildingObject(const std::string& key);
// Element `index` of an object's guidance points, or null.
[[nodiscard]] engine::GameObject* Point(const std::vector<engine::Ref<engine::GameObject>>& points, std::size_t index);
// The first stop point at or below the object, hidden ones included.
[[nodiscard]] StopPoint* StopPointUnder(const engine::GameObject& object);

// The scene's arrow over `target`, `height` above it; nothing without a target or an arrow.
void ShowArrow(engine::GameObject* target, float height);
void HideArrow();
// The arrow over the tile's stop point, the one on its construction site; returns that point (empty
// when the tile has none, as before it is offered).
engine::Ref<StopPoint> PointAtTile(const TileController& tile);

// A weak reference to a found component, empty for none.
template <typename T>
[[nodiscard]] engine::Ref<T> RefTo(T* component) {
    return component != nullptr ? component->template SelfRef<T>() : engine::Ref<T>();
}

// The transform of a referenced component, or null once it is gone.
template <typename T>
[[nodiscard]] engine::Transform* TransformOf(const engine::Ref<T>& component) {
    T* live = component.Get();
    return live != nullptr ? &live->GetTransform() : nullptr;
}

} // namespace MissionTargets

} // namespace game
