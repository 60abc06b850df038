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
    return {templateName, [infoName, seconds](engine::GameObject& root) {
                root.AddComponent<engine::Animator>(test_support::TriggerController({{"Show", seconds}}));
                auto& info = root.AddComponent<AnimatedInfo>();
                info.SetInfoName(infoName);
                info.SetAnimationTriggerName("Show");
            }};
}

// Held weakly: an info that is destroyed is freed by the end of its frame.
using InfoRef = engine::Ref<AnimatedInfo>;

InfoRef RefTo(AnimatedInfo* info) { return info != nullptr ? info->SelfRef<AnimatedInfo>() : InfoRef(); }

std::vector<bool> Alive(const std::vector<InfoRef>& infos) {
    std::vector<bool> alive;
    for (const InfoRef& info : infos) {
        alive.push_back(static_cast<bool>(info));
    }
    return alive;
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
    scene.ui.Step();
    EXPECT_TRUE(test_support::Plays(*info->GetGameObject().GetComponent<engine::Animator>(), "Show"));
}

TEST(AnimatedInfoPanel, ACapPerNameRemovesTheOldestOfThatName) {
    struct Case {
        const char* name;
        int maxCount;
        std::vector<bool> alive;
    };
    const std::vector<Case> cases = {
        {"cap of two", 2, {false, true, true}},
        {"cap of one", 1, {false, false, true}},
        {"no cap", std::numeric_limits<int>::max(), {true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InfoScene scene;
        const engine::Template warning = InfoTemplate("Warning", "warning");
        std::vector<InfoRef> infos;
        for (int i = 0; i < 3; ++i) {
            infos.push_back(RefTo(scene.panel.CreateInfo(warning, c.maxCount)));
        }
        scene.ui.Step();
        EXPECT_EQ(Alive(infos), c.alive);
    }
}

TEST(AnimatedInfoPanel, TemplatesOfOneInfoNameShareItsCapAndOtherNamesKeepTheirs) {
    InfoScene scene;
    const InfoRef warning = RefTo(scene.panel.CreateInfo(InfoTemplate("Warning", "message"), 1));
    const InfoRef other = RefTo(scene.panel.CreateInfo(InfoTemplate("Pick-up", "pick-up"), 1));
    const InfoRef notice = RefTo(scene.panel.CreateInfo(InfoTemplate("Notice", "message"), 1));
    scene.ui.Step();
    EXPECT_EQ(Alive({warning, other, notice}), (std::vector<bool>{false, true, true}));
}

TEST(AnimatedInfoPanel, ATemplateWithoutAnInfoGivesNone) {
    InfoScene scene;
    test_support::LogCapture log;
    const engine::Template bare{"Bare", [](engine::GameObject&) {}};
    EXPECT_EQ(scene.panel.CreateInfo(bare), nullptr);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, {"Bare", "AnimatedInfo"}));
    scene.ui.Step();
    EXPECT_EQ(scene.panel.GetTransform().ChildCount(), 0u);
}

} // namespace
