/*
 * Removes objects from a scene in several ways and checks that the list of the rest keeps creation
 * order. Destroyed objects leave gaps that are closed later, so the test goes on adding, removing
 * and moving objects after that renumbering.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;

std::vector<std::string> Names(const engine::Scene& scene) {
    std::vector<std::string> names;
    for (const auto& object : scene.Objects()) {
        names.push_back(object->Name());
    }
    return names;
}

TEST(SceneObjects, RemovalKeepsCreationOrderBeforeAndAfterTheGapsClose) {
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Test");
    std::vector<engine::GameObject*> made;
    for (int i = 0; i < 12; ++i) {
        // made[i] is the object named "o" plus i, so indexes and names match below.
        made.push_back(&scene.CreateGameObject("o" + std::to_string(i)));
    }
    scene.CreateGameObject("child", &made[4]->GetTransform());

    engine::Object::Destroy(*made[4]);
    engine::Object::Destroy(*made[7]);
    runtime.Scenes().DestroyImmediate(*made[0]);
    // 12 numbered objects and one child make 13, and only o0 has left at once.
    EXPECT_EQ(scene.Objects().size(), 12u) << "the others wait for the end of the frame";
    runtime.Step(Frame);
    // o4 took its child with it, so neither is listed.
    const std::vector<std::string> left{"o1", "o2", "o3", "o5", "o6", "o8", "o9", "o10", "o11"};
    EXPECT_EQ(Names(scene), left);
    EXPECT_EQ(scene.Objects().size(), left.size());

    // Enough gaps to close them, then more objects and removals on the renumbered list.
    for (int i : {1, 2, 3, 5}) {
        engine::Object::Destroy(*made[static_cast<std::size_t>(i)]);
    }
    runtime.Step(Frame);
    scene.CreateGameObject("late");
    engine::Object::Destroy(*made[9]);
    runtime.Step(Frame);
    EXPECT_EQ(Names(scene), (std::vector<std::string>{"o6", "o8", "o10", "o11", "late"}));

    engine::Scene& other = runtime.Scenes().CreateScene("Other");
    // Parenting under an object of another scene moves o8 into that scene's list, behind the
    // holder.
    made[8]->GetTransform().SetParent(&other.CreateGameObject("holder").GetTransform());
    EXPECT_EQ(Names(scene), (std::vector<std::string>{"o6", "o10", "o11", "late"}));
    EXPECT_EQ(Names(other), (std::vector<std::string>{"holder", "o8"}));
    // The removal now has to find o8 by its place in the new scene.
    engine::Object::Destroy(*made[8]);
    runtime.Step(Frame);
    EXPECT_EQ(Names(other), (std::vector<std::string>{"holder"}));
}

} // namespace
