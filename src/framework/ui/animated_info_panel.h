#pragma once

#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
struct Template;
}

namespace Quillon::UI {

class AnimatedInfo;

// The parent of the floating infos on screen. It copies infos from their templates, starts them
// playing, and keeps the live ones grouped by info name, so that a cap on one name removes the
// oldest info of that name, whichever template it came from.
class AnimatedInfoPanel : public engine::Behaviour {
public:
    // A playing copy of `source` under this panel, for the caller to fill in. When `maxCount` or more
    // infos of its name stand already, the oldest of them goes. Null (and logged) when the template
    // carries no AnimatedInfo.
    AnimatedInfo* CreateInfo(const engine::Template& source, int maxCount = std::numeric_limits<int>::max());
    // Takes the info out of its group and destroys its element.
    void EndInfo(AnimatedInfo& info);

private:
    struct InfoGroup {
        // Oldest first.
        std::vector<engine::Ref<AnimatedInfo>> infos;
    };

    std::map<std::string, InfoGroup, std::less<>> groups;
};

} // namespace Quillon::UI
