/*
 * Checks that the controller passes its value on to each listed object in list order and skips an
 * entry whose object has been destroyed. A recording subclass stands in for the real show and
 * hide, so the journal holds the exact sequence of calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "game/map/visible_object_controller.h"

namespace {

// Writes its object's name and the value asked for.
class RecordingVisibleObject : public game::VisibleObject {
public:
    explicit RecordingVisibleObject(std::vector<std::string>& journal) : journal(&journal) {}

    void Visible(bool value) override { journal->push_back(GetGameObject().Name() + (value ? " in" : " out")); }

private:
    // Points at the test's own vector, which must outlive the component's last call.
    std::vector<std::string>* journal;
};

TEST(VisibleObjectController, SetsEveryLiveObjectInListOrder) {
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Island");
    std::vector<std::string> journal;
    auto& controller = scene.CreateGameObject("Walker").AddComponent<game::VisibleObjectController>();
    for (const char* name : {"Bridge", "Gone", "Sign"}) {
        auto& visible = scene.CreateGameObject(name).AddComponent<RecordingVisibleObject>(journal);
        controller.visibleObjects.push_back(visible.SelfRef<game::VisibleObject>());
    }
    // The list keeps its three entries; the middle one now refers to a destroyed object, and Set
    // must step over it.
    engine::Object::Destroy(controller.visibleObjects[1]->GetGameObject());
    runtime.Step(1.0f / 60);

    controller.Set(true);
    controller.Set(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"Bridge in", "Sign in", "Bridge out", "Sign out"}));
}

} // namespace
