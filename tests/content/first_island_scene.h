#pragma once

// The islands built from the default content, one frame in.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/design_data_loader.h"
#include "content/island_builder.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace island_test {

constexpr float Frame = 1.0f / 60.0f;

class FirstIslandScene : public ::testing::Test {
protected:
    FirstIslandScene() {
        EXPECT_NE(design, nullptr);
        runtime.Scenes().RegisterScene("Island",
                                       [this](engine::Scene& scene) { content::BuildIslands(scene, *design); });
        EXPECT_TRUE(runtime.Scenes().LoadScene("Island"));
        runtime.Step(Frame);
    }

    // The objects of that name that are in the game now (not hidden with a tile still to be built).
    [[nodiscard]] std::vector<engine::GameObject*> Named(const std::string& name) { return Built(name, false); }
    // Those and the hidden ones too.
    [[nodiscard]] std::vector<engine::GameObject*> Built(const std::string& name, bool includeHidden = true) {
        std::vector<engine::GameObject*> found;
        for (const auto& object : Scene().Objects()) {
            if (object->Name() == name && (includeHidden || object->ActiveInHierarchy())) {
                found.push_back(object.get());
            }
        }
        return found;
    }
    // How many map objects of a kind the islands place, on every island.
    [[nodiscard]] std::size_t PlacedCount(const std::string& kind) const {
        std::size_t count = 0;
        for (const content::IslandDesign& island : design->Islands()) {
            for (const content::MapObjectDesign& placed : island.MapObjects) {
                count += placed.Kind->ObjectName == kind ? 1 : 0;
            }
        }
        return count;
    }
    [[nodiscard]] engine::Scene& Scene() { return runtime.Scenes().ActiveScene(); }

    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) {
            runtime.Step(Frame);
        }
    }

    // Outlives the runtime and so every object built from it.
    std::unique_ptr<content::DesignData> design = content::LoadGameContent(ISLEWRIGHT_CONTENT_DIR).Data;
    engine::Runtime runtime;
};

} // namespace island_test
