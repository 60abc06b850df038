#include "content/mission_panels.h"

#include "content/hud_elements.h"
#include "content/windows/window_animation.h"
#include "content/windows/window_controls.h"
#include "content/windows/window_style.h"
#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace content {

namespace {

using Style = WindowStyle;
using engine::Vector2;

// The item bar's band at the top of the safe area and a gap under it.
constexpr float BelowItemBar = 16.0f + 98.0f + 22.0f;
// Tall enough for a description of four lines between the header and the bar.
constexpr Vector2 CardSize{860.0f, 350.0f};
constexpr float Inset = 30.0f;
constexpr float IconBackSize = 160.0f;
constexpr float IconSize = 112.0f;
// The texts stand right of the icon.
constexpr float TextLeft = Inset + IconBackSize + 28.0f;
constexpr float DescriptionTop = 76.0f;
constexpr float DescriptionHeight = 200.0f;
constexpr float BarTop = 286.0f;
constexpr float BarHeight = 44.0f;
constexpr float ProgressTextWidth = 150.0f;

constexpr int HeaderFont = 44;
constexpr int DescriptionFont = 40;
constexpr int ProgressFont = 42;
constexpr int CompletedFont = 60;
constexpr int ThanksFont = 60;

constexpr engine::Color CardBack{0.1f, 0.13f, 0.18f, 0.8f};
constexpr engine::Color IconBack{1.0f, 1.0f, 1.0f, 0.16f};
constexpr engine::Color TrackColor{0.0f, 0.0f, 0.0f, 0.4f};

// Narrow enough to stay clear of the column of HUD buttons along the right edge.
constexpr Vector2 CompletedSize{720.0f, 540.0f};
// Above the screen's middle, so the panel stays clear of the joystick's band (800 high).
constexpr float CompletedRise = 220.0f;
constexpr Vector2 ContinueSize{440.0f, 150.0f};

constexpr const char* ThanksTitle = "Thanks for playing!";
constexpr const char* ThanksLine = "Every mission is done.";

// Makes `object` a panel that opens and closes with the windows' animation.
void MakePanel(engine::GameObject& object) {
    object.AddComponent<engine::CanvasGroup>();
    object.AddComponent<engine::Animator>(WindowAnimation());
    auto& panel = object.AddComponent<Quillon::UI::UIPanel>();
    panel.SetOpenAnimationName(WindowOpenTrigger);
    panel.SetCloseAnimationName(WindowCloseTrigger);
}

// A card of the mission panels' size under the item bar, with its back.
engine::GameObject& AddCard(engine::GameObject& area, const std::string& name) {
    const Vector2 top{0.5f, 1.0f};
    engine::GameObject& card = AddElement(area, name, {top, top, CardSize, top, {0.0f, -BelowItemBar}}).GetGameObject();
    auto& back = card.AddComponent<engine::Image>();
    back.SetSprite("card");
    back.SetColor(CardBack);
    back.SetRaycastTarget(false);
    MakePanel(card);
    return card;
}

// A line of the card from `top` down, across the card's width from `left`.
ElementPlace CardLine(float left, float top, float height, float right = Inset) {
    return {{0.0f, 1.0f}, {1.0f, 1.0f}, {-(left + right), height}, {0.0f, 1.0f}, {left, -top}};
}

engine::Ref<engine::Text> LabelRef(engine::Text& text) { return text.SelfRef<engine::Text>(); }

} // namespace

game::MissionDisplay& BuildMissionPanel(engine::GameObject& area) {
    engine::GameObject& card = AddCard(area, "Mission Panel");
    // The whole card is the button: a tap anywhere on it shows where the mission's target is.
    card.GetComponent<engine::Image>()->SetRaycastTarget(true);
    auto& button = card.AddComponent<engine::Button>();
    button.SetTransition(engine::SelectionTransition::Scale);
    button.SetPressedScale(0.96f);

    const Vector2 left{0.0f, 0.5f};
    engine::Image& iconBack = AddPicture(
        card, "Icon Back", {left, left, {IconBackSize, IconBackSize}, left, {Inset, 0.0f}}, "circle", IconBack);
    engine::Image& icon = AddPicture(iconBack.GetGameObject(), "Mission Icon",
                                     {{0.5f, 0.5f}, {0.5f, 0.5f}, {IconSize, IconSize}}, "", engine::Color::White());
    engine::Text& header = AddLabel(card, "Mission Header", CardLine(TextLeft, 20.0f, 58.0f),
                                    {HeaderFont, Style::Gold, engine::TextAnchor::MiddleLeft});
    engine::Text& description =
        AddLabel(card, "Mission Description", CardLine(TextLeft, DescriptionTop, DescriptionHeight),
                 {DescriptionFont, engine::Color::White(), engine::TextAnchor::UpperLeft});
    engine::Image& track =
        AddPicture(card, "Mission Progress Track", CardLine(TextLeft, BarTop, BarHeight, Inset + ProgressTextWidth),
                   "progress bar", TrackColor);
    engine::Image& bar =
        AddPicture(track.GetGameObject(), "Mission Progress Bar", FillParent, "progress bar", Style::Accept);
    bar.SetType(engine::ImageType::Filled);
    bar.SetFillMethod(engine::FillMethod::Horizontal);
    bar.SetFillOrigin(engine::FillOrigin::Left);
    bar.SetFillAmount(0.0f);
    const Vector2 corner{1.0f, 1.0f};
    engine::Text& progress =
        AddLabel(card, "Mission Progress Text",
                 {corner, corner, {ProgressTextWidth - 12.0f, BarHeight + 12.0f}, corner, {-Inset, -(BarTop - 6.0f)}},
                 {ProgressFont, engine::Color::White(), engine::TextAnchor::MiddleRight});

    auto& display = card.AddComponent<game::MissionDisplay>();
    display.headerText = LabelRef(header);
    display.descriptionText = LabelRef(description);
    display.missionIcon = icon.SelfRef<engine::Image>();
    display.proggressbar = bar.SelfRef<engine::Image>();
    display.proggressText = LabelRef(progress);
    display.button = button.SelfRef<engine::Button>();
    return display;
}

game::MissionCompletedDisplay& BuildMissionCompletedPanel(engine::GameObject& canvas) {
    const Vector2 middle{0.5f, 0.5f};
    engine::GameObject& panel =
        AddElement(canvas, "Mission Completed Panel", {middle, middle, CompletedSize, middle, {0.0f, CompletedRise}})
            .GetGameObject();
    MakePanel(panel);
    AddRoundedBox(panel, "Back", FillParent, Style::Radius, Style::Back, true);
    const Vector2 top{0.5f, 1.0f};
    AddPicture(panel, "Check", {top, top, {150.0f, 150.0f}, top, {0.0f, -44.0f}}, "check", engine::Color::White());
    engine::Text& text = AddLabel(panel, "Mission Completed Text", CardLine(Inset, 210.0f, 100.0f),
                                  {CompletedFont, engine::Color::White(), engine::TextAnchor::MiddleCenter});
    const Vector2 bottom{0.5f, 0.0f};
    engine::Button& next = AddTextButton(
        panel, "Continue Button", {bottom, bottom, ContinueSize, bottom, {0.0f, 50.0f}}, Style::Accept, "Continue");
    // Below and right of the word, so the hand leaves it readable.
    const Vector2 handSpot{0.78f, 0.3f};
    engine::RectTransform& handPoint =
        AddElement(next.GetGameObject(), "Hand Point", {handSpot, handSpot, {0.0f, 0.0f}});

    auto& display = panel.AddComponent<game::MissionCompletedDisplay>();
    display.text = LabelRef(text);
    display.HandPoint = handPoint.SelfRef<engine::RectTransform>();
    display.button = next.SelfRef<engine::Button>();
    return display;
}

Quillon::UI::UIPanel& BuildEndGamePanel(engine::GameObject& area) {
    engine::GameObject& card = AddCard(area, "End Game Panel");
    AddLabel(card, "End Game Title", CardLine(Inset, 28.0f, 90.0f),
             {ThanksFont, Style::Gold, engine::TextAnchor::MiddleCenter})
        .SetText(ThanksTitle);
    AddLabel(card, "End Game Text", CardLine(Inset, 126.0f, 70.0f),
             {ProgressFont, engine::Color::White(), engine::TextAnchor::MiddleCenter})
        .SetText(ThanksLine);
    return *card.GetComponent<Quillon::UI::UIPanel>();
}

} // namespace content
