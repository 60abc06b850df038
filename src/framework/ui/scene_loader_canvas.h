#pragma once

#include "engine/core/ref.h"
#include "framework/core/resource_singleton.h"
#include "framework/ui/scene_loader.h"

namespace Quillon::UI {

// The canvas of the loading screen: one per run, made on first use from the resource template
// "SceneLoaderCanvas", and kept across scene changes.
class SceneLoaderCanvas : public ResourceSingleton<SceneLoaderCanvas> {
public:
    static constexpr const char* TypeName = "SceneLoaderCanvas";

    // Set in the template.
    engine::Ref<SceneLoader> Loader;
};

} // namespace Quillon::UI
