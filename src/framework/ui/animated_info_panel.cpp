#include "framework/ui/animated_info_panel.h"

#include <iterator>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "framework/ui/animated_info.h"

namespace Quillon::UI {

AnimatedInfo* AnimatedInfoPanel::CreateInfo(const engine::Template& source, int maxCount) {
    engine::GameObject& copy = engine::Object::Instantiate(source, &GetTransform());
    AnimatedInfo* info = copy.GetComponent<AnimatedInfo>();
    if (info == nullptr) {
        engine::Log::Error("AnimatedInfoPanel: template \"" + source.Name + "\" has no AnimatedInfo");
        engine::Object::Destroy(copy);
        return nullptr;
    }
    info->Play(*this);
    std::vector<engine::Ref<AnimatedInfo>>& infos = groups[info->InfoName()].infos;
    if (!infos.empty() && std::ssize(infos) >= maxCount) {
        if (AnimatedInfo* oldest = infos.front().Get()) {
            engine::Object::Destroy(oldest->GetGameObject());
        }
        infos.erase(infos.begin());
    }
    infos.push_back(info->SelfRef<AnimatedInfo>());
    return info;
}

void AnimatedInfoPanel::EndInfo(AnimatedInfo& info) {
    if (const auto group = groups.find(info.InfoName()); group != groups.end()) {
        std::erase_if(group->second.infos,
                      [&info](const engine::Ref<AnimatedInfo>& listed) { return listed == &info; });
    }
    engine::Object::Destroy(info.GetGameObject());
}

} // namespace Quillon::UI
