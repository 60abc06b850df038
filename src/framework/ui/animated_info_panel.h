#pragma once

#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/pooling/scene_object_pool.h"

namespace engine {
struct Template;
}

namespace Quillon::UI {

class AnimatedInfo;

// The parent of the floating infos on screen. It takes infos from a pool per template (a template is
// known by its name), starts them playing, and keeps the live ones grouped by info name, so that a cap
// on one name removes the oldest info of that name, whichever template it came from. Ended infos go
// back to their pool: once every pool has grown to what the game shows at once, infos come and go
// without allocating.
class AnimatedInfoPanel : public engine::Behaviour {
public:
    // A playing copy of `source` under this panel, for the caller to fill in. When `maxCount` or more
    // infos of its name stand already, the oldest of them goes. Null (and logged) when the template
    // carries no AnimatedInfo.
    AnimatedInfo* CreateInfo(const engine::Template& source, int maxCount = std::numeric_limits<int>::max());
    // Takes the info out of its group and off the screen, back to its pool.
    void EndInfo(AnimatedInfo& info);

protected:
    void OnDestroy() override;

private:
    struct InfoGroup {
        // Oldest first.
        std::vector<engine::Ref<AnimatedInfo>> infos;
    };

    // An idle copy of `source` made active under this panel; null when it has no AnimatedInfo.
    AnimatedInfo* TakeCopy(const engine::Template& source);
    SceneObjectPool::Pool& PoolFor(const engine::Template& source);

    std::map<std::string, InfoGroup, std::less<>> groups;
    // Made with the first info, outside the panel, so that the panel's children are the infos on screen.
    engine::Ref<SceneObjectPool> pools;
};

} // namespace Quillon::UI
