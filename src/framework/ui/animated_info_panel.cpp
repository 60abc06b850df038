/*
 * Hands out playing info objects from per-template pools and limits how many of one info name
 * stand at once. CreateInfo gets a copy through TakeCopy and PoolFor, starts it, then lists it in
 * `groups`; EndInfo unlists it and releases its object. The pools sit on an object of their own,
 * which OnDestroy removes along with the panel.
 */
#include "framework/ui/animated_info_panel.h"

#include <iterator>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "framework/pooling/pool_object.h"
#include "framework/pooling/pooled_release.h"
#include "framework/ui/animated_info.h"

namespace Quillon::UI {

namespace {

// `source` with the pool's part on its root, unless it brings one of its own.
engine::Template PooledInfoTemplate(const engine::Template& source) {
    // The build function is copied into the lambda, so it does not depend on `source` staying
    // alive. The check has to follow the build, because the template's own components exist only
    // then.
    return {source.Name, [build = source.Build](engine::GameObject& root) {
                build(root);
                if (root.GetComponent<PoolObject>() == nullptr) {
                    root.AddComponent<PoolObject>();
                }
            }};
}

} // namespace

AnimatedInfo* AnimatedInfoPanel::CreateInfo(const engine::Template& source, int maxCount) {
    AnimatedInfo* info = TakeCopy(source);
    if (info == nullptr) {
        return nullptr;
    }
    info->Play(*this);
    std::vector<engine::Ref<AnimatedInfo>>& infos = groups[info->InfoName()].infos;
    // The new info is not listed yet: with a cap of 3 and 3 listed, the first goes and the push
    // brings the list back to 3. The empty check keeps front() valid when the cap is 0 or less, in
    // which case one info still stands.
    if (!infos.empty() && std::ssize(infos) >= maxCount) {
        if (AnimatedInfo* oldest = infos.front().Get()) {
            ReleaseObject(oldest->GetGameObject());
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
    ReleaseObject(info.GetGameObject());
}

void AnimatedInfoPanel::OnDestroy() {
    if (SceneObjectPool* idle = pools.Get()) {
        engine::Object::Destroy(idle->GetGameObject());
    }
}

AnimatedInfo* AnimatedInfoPanel::TakeCopy(const engine::Template& source) {
    PoolObject* copy = PoolFor(source).Take(&GetTransform());
    if (copy == nullptr) {
        engine::Log::Error("AnimatedInfoPanel: no copy of template \"" + source.Name + "\" could be made");
        return nullptr;
    }
    AnimatedInfo* info = copy->GetGameObject().GetComponent<AnimatedInfo>();
    if (info == nullptr) {
        engine::Log::Error("AnimatedInfoPanel: template \"" + source.Name + "\" has no AnimatedInfo");
        // `info` is null here, so the copy goes back to its pool and the caller still gets null.
        copy->Return();
    }
    return info;
}

SceneObjectPool::Pool& AnimatedInfoPanel::PoolFor(const engine::Template& source) {
    if (!pools) {
        engine::GameObject& holder = GetGameObject().GetScene().CreateGameObject(GetGameObject().Name() + " Pool");
        pools = holder.AddComponent<SceneObjectPool>().SelfRef<SceneObjectPool>();
    }
    SceneObjectPool& owner = *pools.Get();
    // The name alone is the key, so templates sharing a name also share the pool built from the
    // first of them.
    if (SceneObjectPool::Pool* pool = owner.GetPool(source.Name)) {
        return *pool;
    }
    return owner.AddPool(SceneObjectPool::Pool(source.Name, PooledInfoTemplate(source), 0, true));
}

} // namespace Quillon::UI
