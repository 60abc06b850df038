/*
 * Checks a panel that shows short-lived animated messages copied from templates. CreateInfo places
 * a copy under the panel and starts its animation; the info leaves the panel when the animation
 * ends or when a newer info exceeds the cap. Caps count by info name, while finished copies are
 * kept for reuse by template, so the tests vary the two names separately. Infos are held through
 * engine::Ref and judged by being on screen, since a copy that has left still exists.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/template.h"
#include "engine/ui/ui_scene.h"
#include "framework/ui/animated_info.h"
#include "framework/ui/animated_info_panel.h"
#include "support/animated_ui.h"
#include "support/test_support.h"

namespace {

using Quillon::UI::AnimatedInfo;
using Quillon::UI::AnimatedInfoPanel;

// An info template of that name whose "Show" animation lasts `seconds`.
engine::Template InfoTemplate(const std::string& templateName, const std::string& infoName, float seconds = 1.0f) {
    // The values are captured by copy, so the template can outlive the arguments it was made from.
    return {templateName, [infoName, seconds](engine::GameObject& root) {
                root.AddComponent<engine::Animator>(test_support::TriggerController({{"Show", seconds}}));
                auto& info = root.AddComponent<AnimatedInfo>();
                info.SetInfoName(infoName);
                info.SetAnimationTriggerName("Show");
            }};
}

using InfoRef = engine::Ref<AnimatedInfo>;

// Turns a null result into an empty reference, so a failed creation can be held and tested like
// any other.
InfoRef RefTo(AnimatedInfo* info) { return info != nullptr ? info->SelfRef<AnimatedInfo>() : InfoRef(); }

// Tells for each info whether it is on screen, which is not the same as existing: a copy waiting
// in its pool gives false.
std::vector<bool> Alive(const std::vector<InfoRef>& infos) {
    std::vector<bool> alive;
    for (const InfoRef& info : infos) {
        alive.push_back(test_support::OnScreen(info));
    }
    return alive;
}

// The names of the infos on the panel, in order of creation.
std::vector<std::string> Shown(const AnimatedInfoPanel& panel) {
    std::vector<std::string> names;
    const engine::Transform& parent = panel.GetTransform();
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        const engine::GameObject& info = parent.GetChild(i).GetGameObject();
        // Children that are switched off don't count as shown.
        if (info.ActiveInHierarchy()) {
            names.push_back(info.Name());
        }
    }
    return names;
}

struct InfoScene {
    ui_test::UiScene ui;
    AnimatedInfoPanel& panel = ui.scene.CreateGameObject("Infos").AddComponent<AnimatedInfoPanel>();
};

TEST(AnimatedInfoPanel, CopiesTheTemplateUnderItselfAndStartsItPlaying) {
    InfoScene scene;
    AnimatedInfo* info = scene.panel.CreateInfo(InfoTemplate("Warning", "warning"));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetTransform().Parent(), &scene.panel.GetTransform());
    // The animation is seen playing after the first frame, not straight after CreateInfo.
    scene.ui.Step();
    EXPECT_TRUE(test_support::Plays(*info->GetGameObject().GetComponent<engine::Animator>(), "Show"));
}

TEST(AnimatedInfoPanel, ACapPerNameRemovesTheOldestOfThatName) {
    struct Case {
        const char* name;
        int maxCount;
        std::vector<std::string> shown;
    };
    // Three infos are made in each case. With a cap of 2 the third pushes out "first"; with a cap
    // of 1 each new one pushes out the one before.
    const std::vector<Case> cases = {
        {"cap of two", 2, {"second", "third"}},
        {"cap of one", 1, {"third"}},
        {"no cap", std::numeric_limits<int>::max(), {"first", "second", "third"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case, so that infos of the previous case don't count towards the
        // cap.
        InfoScene scene;
        const engine::Template warning = InfoTemplate("Warning", "warning");
        // Named as the callers fill them: a copy the cap took back may already be the next info.
        for (const char* name : {"first", "second", "third"}) {
            scene.panel.CreateInfo(warning, c.maxCount)->GetGameObject().SetName(name);
        }
        scene.ui.Step();
        EXPECT_EQ(Shown(scene.panel), c.shown);
    }
}

TEST(AnimatedInfoPanel, TemplatesOfOneInfoNameShareItsCapAndOtherNamesKeepTheirs) {
    InfoScene scene;
    const InfoRef warning = RefTo(scene.panel.CreateInfo(InfoTemplate("Warning", "message"), 1));
    const InfoRef other = RefTo(scene.panel.CreateInfo(InfoTemplate("Pick-up", "pick-up"), 1));
    // "Warning" and "Notice" are different templates with the same info name, "message". With a
    // cap of 1 the notice therefore removes the warning, while "pick-up" has a count of its own.
    const InfoRef notice = RefTo(scene.panel.CreateInfo(InfoTemplate("Notice", "message"), 1));
    scene.ui.Step();
    EXPECT_EQ(Alive({warning, other, notice}), (std::vector<bool>{false, true, true}));
}

TEST(AnimatedInfoPanel, AnEndedInfoLeavesThePanelAndIsTheCopyTheNextInfoOfItsTemplateTakes) {
    InfoScene scene;
    const engine::Template warning = InfoTemplate("Warning", "warning", 0.25f);
    const InfoRef first = RefTo(scene.panel.CreateInfo(warning));
    ASSERT_TRUE(first);
    // Half a second of frames, twice the length of the animation.
    scene.ui.Step(30);
    ASSERT_TRUE(first) << "kept by its pool, not destroyed";
    EXPECT_FALSE(test_support::OnScreen(first));
    // A finished copy is moved out from under the panel, not just hidden there.
    EXPECT_EQ(scene.panel.GetTransform().ChildCount(), 0u);

    // Made while the first copy lies idle, to show that a different template doesn't pick it up.
    const InfoRef other = RefTo(scene.panel.CreateInfo(InfoTemplate("Pick-up", "pick-up", 0.25f)));
    const InfoRef second = RefTo(scene.panel.CreateInfo(warning));
    EXPECT_EQ(second, first.Get());
    EXPECT_NE(other, first.Get()) << "each template has a pool of its own";
    EXPECT_EQ(second->GetTransform().Parent(), &scene.panel.GetTransform());
    // The pick-up info, which is still playing, and the reused warning.
    EXPECT_EQ(scene.panel.GetTransform().ChildCount(), 2u);
    scene.ui.Step();
    EXPECT_TRUE(test_support::OnScreen(second));
    EXPECT_TRUE(test_support::Plays(*second->GetGameObject().GetComponent<engine::Animator>(), "Show"));
}

TEST(AnimatedInfoPanel, ACopyTakenBackByTheCapLivesItsNextLifeInFull) {
    InfoScene scene;
    const engine::Template warning = InfoTemplate("Warning", "warning", 1.0f);
    // The animation lasts 60 frames. The first life starts at frame 0 and is cut short at 30 by
    // the second info, which is cut short in turn at 45 by the third.
    const InfoRef first = RefTo(scene.panel.CreateInfo(warning, 1));
    scene.ui.Step(30);
    const InfoRef second = RefTo(scene.panel.CreateInfo(warning, 1));
    scene.ui.Step(15);
    // Reuses the first copy; its first life would have ended 15 frames from here.
    const InfoRef third = RefTo(scene.panel.CreateInfo(warning, 1));
    ASSERT_EQ(third, first.Get());
    scene.ui.Step();
    // The second and third infos have to be different copies, otherwise both would read the same.
    EXPECT_EQ(Alive({second, third}), (std::vector<bool>{false, true}));
    // Now at frame 76, past the 60 where the first life would have ended but before 105, the end
    // of the third.
    scene.ui.Step(30);
    EXPECT_TRUE(test_support::OnScreen(third)) << "its last life's routine must not end it";
    // Frame 116, past the end of the third life, so the reused copy still ends by itself.
    scene.ui.Step(40);
    EXPECT_FALSE(test_support::OnScreen(third));
}

TEST(AnimatedInfoPanel, ATemplateWithoutAnInfoGivesNone) {
    InfoScene scene;
    test_support::LogCapture log;
    const engine::Template bare{"Bare", [](engine::GameObject&) {}};
    EXPECT_EQ(scene.panel.CreateInfo(bare), nullptr);
    // The error has to name both the template and the component it lacks.
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, {"Bare", "AnimatedInfo"}));
    scene.ui.Step();
    // The copy made from the unusable template must not stay behind under the panel.
    EXPECT_EQ(scene.panel.GetTransform().ChildCount(), 0u);
}

} // namespace
