/*
 * Checks how injected pointer input becomes press, click and drag events, and which object gets
 * them. Recorder behaviours append "object:Event" to one shared log, so a test compares both
 * receivers and order in a single list. The first fixture covers bubbling, groups, drags and
 * several pointers at once. The second scene has two overlapping buttons and is tapped before and
 * after a change, to show that the second tap finds the current topmost target. Screen positions
 * are in pixels, with the canvas centre at (540, 960).
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "ui_scene.h"

namespace {

using engine::PointerEventData;
using engine::Vector2;
using ui_test::At;
using Log = std::vector<std::string>;

// Writes "object:Event" for each event it gets into a shared log.
class PressRecorder : public engine::Behaviour,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerClickHandler {
public:
    // Inside the initialiser's brackets, log is the parameter, which hides the member of the same
    // name.
    explicit PressRecorder(std::shared_ptr<Log> log) : log(std::move(log)) {}
    void OnPointerDown(PointerEventData& /*e*/) override { Write("Down"); }
    void OnPointerUp(PointerEventData& /*e*/) override { Write("Up"); }
    void OnPointerClick(PointerEventData& /*e*/) override { Write("Click"); }

protected:
    // The object's name is read at the time of the event, so one class can serve several objects
    // writing to the same log.
    void Write(const std::string& event) { log->push_back(GetGameObject().Name() + ":" + event); }

private:
    std::shared_ptr<Log> log;
};

class DragRecorder : public engine::Behaviour,
                     public engine::IInitializePotentialDragHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    explicit DragRecorder(std::shared_ptr<Log> log) : log(std::move(log)) {}
    void OnInitializePotentialDrag(PointerEventData& /*e*/) override { Write("Potential"); }
    // The position is cut to a whole number, which keeps the expected strings exact; the tests use
    // whole pixels.
    void OnBeginDrag(PointerEventData& e) override { Write("BeginDrag@" + std::to_string(int(e.position.x))); }
    // The plus sign is fixed text, so a move to the left by 4 would be logged as "Drag+-4".
    void OnDrag(PointerEventData& e) override { Write("Drag+" + std::to_string(int(e.delta.x))); }
    void OnEndDrag(PointerEventData& /*e*/) override { Write("EndDrag"); }

private:
    void Write(const std::string& event) { log->push_back(GetGameObject().Name() + ":" + event); }
    std::shared_ptr<Log> log;
};

// A panel with a button on it and a label on the button that has no handler of its own; a second
// button beside the first.
class UiEventSystem : public ::testing::Test {
protected:
    // The scene and log come first because the members below are built from them or handed to
    // SetUp. In x the panel spans 140 to 940, the button 240 to 440 and the other button 640 to
    // 840, so the centre at 540 is bare panel.
    ui_test::UiScene ui;
    std::shared_ptr<Log> log = std::make_shared<Log>();
    engine::Canvas& canvas = ui.MakeCanvas("Canvas");
    engine::Image& panel = ui.Add<engine::Image>("panel", canvas, At({0, 0}, {800, 800}));
    engine::Image& button = ui.Add<engine::Image>("button", panel, At({-200, 0}, {200, 100}));
    engine::Image& label = ui.Add<engine::Image>("label", button, At({0, 0}, {100, 50}));
    engine::Image& other = ui.Add<engine::Image>("other", panel, At({200, 0}, {200, 100}));
    const Vector2 centre{540.0f, 960.0f};
    const Vector2 onButton = centre + Vector2(-200.0f, 0.0f);
    const Vector2 onOther = centre + Vector2(200.0f, 0.0f);

    void SetUp() override {
        // The panel and label get no recorder here. A test that wants events to reach the panel
        // adds one itself.
        button.GetGameObject().AddComponent<PressRecorder>(log);
        other.GetGameObject().AddComponent<PressRecorder>(log);
    }
};

TEST_F(UiEventSystem, APressBubblesFromTheLabelToTheButtonAndClicksIt) {
    // The label covers the middle of the button, so it is the topmost hit, and the events climb
    // from it to its parent.
    ui.Tap(onButton);
    EXPECT_EQ(*log, (Log{"button:Down", "button:Up", "button:Click"}));
}

TEST_F(UiEventSystem, ReleasingElsewhereReleasesThePressedObjectWithoutAClick) {
    struct ReleaseCase {
        std::string name;
        Vector2 release;
    };
    const ReleaseCase cases[] = {
        {"over another button", onOther},
        {"over the bare panel", centre},
        {"over nothing at all", {5.0f, 5.0f}},
    };
    for (const ReleaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one scene and log, so entries of the previous case must go first.
        log->clear();
        ASSERT_TRUE(ui.events.InjectPointerDown(onButton));
        ui.events.InjectPointerUp(c.release);
        // The up event goes to the object that took the press, not to the one under the release.
        // That is why "other" logs nothing even when the pointer ends on it.
        EXPECT_EQ(*log, (Log{"button:Down", "button:Up"}));
    }
}

TEST_F(UiEventSystem, ATopmostGraphicWithoutHandlersStillTakesThePointer) {
    // A cover above the buttons swallows the press; nothing above it handles presses.
    ui.Add<engine::Image>("cover", canvas, At({0, 0}, {1000, 1000}));
    // The cover is a child of the canvas, not of the panel, so a press climbing from it never
    // meets the buttons it hides.
    ui.Tap(onButton);
    EXPECT_TRUE(log->empty());
}

TEST_F(UiEventSystem, ANonInteractableGroupKeepsEventsFromTheHandlersBelowIt) {
    panel.GetGameObject().AddComponent<PressRecorder>(log);
    auto& group = button.GetGameObject().AddComponent<engine::CanvasGroup>();
    group.SetInteractable(false);
    ui.Tap(onButton);
    // The group sits on the button itself and shuts it out along with the label. The panel is
    // above the group, so the climb goes on to it, and it takes the click as well.
    EXPECT_EQ(*log, (Log{"panel:Down", "panel:Up", "panel:Click"}));

    log->clear();
    group.SetInteractable(true);
    ui.Tap(onButton);
    EXPECT_EQ(*log, (Log{"button:Down", "button:Up", "button:Click"}));
}

TEST_F(UiEventSystem, DraggingStartsPastTheThresholdAndStaysWithItsObject) {
    panel.GetGameObject().AddComponent<DragRecorder>(log);
    // Set explicitly because the moves below are chosen around it: 6 pixels stay under it and 10
    // just reach it.
    ui.events.SetDragThreshold(10.0f);
    ASSERT_TRUE(ui.events.InjectPointerDown(onOther));
    ui.events.InjectPointerMove(onOther + Vector2(6.0f, 0.0f));
    // The press and the drag are claimed separately: the button takes the press while the panel,
    // the nearest drag handler above, is told of a possible drag.
    EXPECT_EQ(*log, (Log{"other:Down", "panel:Potential"}));

    // Ten pixels from the press: the drag begins, takes the press from the button and moves on.
    ui.events.InjectPointerMove(onOther + Vector2(10.0f, 0.0f));
    ui.events.InjectPointerMove(onOther + Vector2(300.0f, 0.0f));
    ui.events.InjectPointerUp(onOther + Vector2(300.0f, 0.0f));
    // The press was at x 740, so the drag begins at 750, and its first delta is 4 because the move
    // before it had already reached 746. The button gets its up at that moment and no click later.
    // The pointer ends at 1040, past the panel's edge at 940, yet the panel still receives the
    // drag and its end.
    EXPECT_EQ(*log, (Log{"other:Down", "panel:Potential", "panel:BeginDrag@750", "other:Up", "panel:Drag+4",
                         "panel:Drag+290", "panel:EndDrag"}));
}

TEST_F(UiEventSystem, AnObjectThatTakesBothPressAndDragKeepsItsClick) {
    other.GetGameObject().AddComponent<DragRecorder>(log);
    ASSERT_TRUE(ui.events.InjectPointerDown(onOther));
    ui.events.InjectPointerMove(onOther + Vector2(20.0f, 0.0f));
    ui.events.InjectPointerUp(onOther + Vector2(20.0f, 0.0f));
    // Here one object holds both press and drag, so beginning the drag does not release the press.
    // The pointer ends at x 760, still on the button, so the click follows the up, and both come
    // before the end of the drag.
    EXPECT_EQ(*log, (Log{"other:Down", "other:Potential", "other:BeginDrag@760", "other:Drag+20", "other:Up",
                         "other:Click", "other:EndDrag"}));
}

TEST_F(UiEventSystem, PointersAreFollowedApart) {
    ASSERT_TRUE(ui.events.InjectPointerDown(onButton, 0));
    ASSERT_TRUE(ui.events.InjectPointerDown(onOther, 3));
    EXPECT_FALSE(ui.events.InjectPointerDown(onOther, 3)) << "a pointer that is down cannot go down again";

    const PointerEventData* finger = ui.events.Pointer(3);
    ASSERT_NE(finger, nullptr);
    EXPECT_EQ(finger->pointerPress.Get(), &other.GetGameObject());
    // The raw press is the object that was hit and the press is the one that handled it. They
    // agree here because this button has no label on top of it.
    EXPECT_EQ(finger->rawPointerPress.Get(), &other.GetGameObject());
    EXPECT_EQ(finger->pressPosition, onOther);

    ui.events.InjectPointerUp(onButton, 3);
    ui.events.InjectPointerUp(onButton, 0);
    // Pointer 3 is let go over the first button, which gives "other" an up without a click. The
    // first button is still held by pointer 0 and gets its click from that pointer alone.
    EXPECT_EQ(*log, (Log{"button:Down", "other:Down", "other:Up", "button:Up", "button:Click"}));
    EXPECT_EQ(ui.events.Pointer(3), nullptr);
    EXPECT_EQ(ui.events.Pointer(0), nullptr);
}

TEST_F(UiEventSystem, NoMorePointersThanTheSlotsAreFollowed) {
    for (int id = 0; id < engine::EventSystem::kMaxPointers; ++id) {
        ASSERT_TRUE(ui.events.InjectPointerDown(centre, id));
    }
    EXPECT_FALSE(ui.events.InjectPointerDown(centre, engine::EventSystem::kMaxPointers));
    ui.events.InjectPointerUp(centre, 0);
    // An id is not a slot index: this one lies past the last slot number and is accepted as soon
    // as pointer 0 has freed a place.
    EXPECT_TRUE(ui.events.InjectPointerDown(centre, engine::EventSystem::kMaxPointers));
}

TEST_F(UiEventSystem, ADisabledHandlerIsPassedOverAndAnEmptyPressIsHarmless) {
    panel.GetGameObject().AddComponent<PressRecorder>(log);
    // Only the component is disabled. The button's image still catches the pointer, and the press
    // climbs on to the panel.
    button.GetGameObject().GetComponent<PressRecorder>()->SetEnabled(false);
    ui.Tap(onButton);
    EXPECT_EQ(*log, (Log{"panel:Down", "panel:Up", "panel:Click"}));

    log->clear();
    // The point (1, 1) is outside the panel, and the up comes without a down before it. Neither
    // this nor the tap on empty space may produce an event.
    ui.events.InjectPointerMove({1.0f, 1.0f});
    ui.events.InjectPointerUp({1.0f, 1.0f});
    ui.Tap({1.0f, 1.0f});
    EXPECT_TRUE(log->empty());
}

} // namespace

// Taps are tested against targets each canvas keeps from earlier taps; every change below, made
// after a first tap, must send the next one to what is on top now. Two overlapping buttons, the
// front one drawn last.
struct OverlapScreen {
    // The log must be declared before the buttons, since Button hands it to their recorders while
    // the members are being built.
    ui_test::UiScene ui;
    std::shared_ptr<Log> log = std::make_shared<Log>();
    engine::Canvas& canvas = ui.MakeCanvas("Canvas");
    engine::Image& back = Button("back", canvas, At({0, 0}, {200, 200}));
    engine::Image& front = Button("front", canvas, At({100, 0}, {200, 200}));
    // Back spans x 440 to 640 and front 540 to 740, so 590 lies in both.
    const Vector2 overlap{590.0f, 960.0f};

    engine::Image& Button(const std::string& name, engine::Component& parent, const ui_test::Placement& placement) {
        auto& image = ui.Add<engine::Image>(name, parent, placement);
        image.GetGameObject().AddComponent<PressRecorder>(log);
        return image;
    }

    // Who took the press of a tap on the overlap.
    std::string Pressed() {
        log->clear();
        ui.Tap(overlap);
        // The first entry is the down event, as in "front:Down"; an empty string means that
        // nothing took the press.
        return log->empty() ? std::string() : log->front();
    }
};

TEST(UiEventSystemChanges, ATapAfterTheInterfaceChangedGoesToWhatIsOnTopNow) {
    struct Change {
        const char* name;
        void (*apply)(OverlapScreen& screen);
        const char* pressed;
    };
    const Change changes[] = {
        {"front moved away by hand",
         [](OverlapScreen& s) { s.front.GetTransform().SetLocalPosition({900.0f, 1700.0f, 0.0f}); }, "back:Down"},
        {"front shrunk to nothing", [](OverlapScreen& s) { s.front.GetRectTransform().SetSizeDelta({0, 0}); },
         "back:Down"},
        {"back brought to the top", [](OverlapScreen& s) { s.back.GetTransform().SetAsLastSibling(); }, "back:Down"},
        {"a cover added on top", [](OverlapScreen& s) { s.Button("cover", s.canvas, At({50, 0}, {400, 400})); },
         "cover:Down"},
        {"front no longer a target", [](OverlapScreen& s) { s.front.SetRaycastTarget(false); }, "back:Down"},
        {"front switched off", [](OverlapScreen& s) { s.front.GetGameObject().SetActive(false); }, "back:Down"},
        {"front lets the pointer through",
         [](OverlapScreen& s) { s.front.GetGameObject().AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false); },
         "back:Down"},
        {"front destroyed",
         [](OverlapScreen& s) {
             // Destroyed objects are released at the end of the frame, so a frame is run before
             // the next tap.
             engine::Object::Destroy(s.front.GetGameObject());
             s.ui.Step();
         },
         "back:Down"},
        {"a canvas sorted above",
         [](OverlapScreen& s) { s.Button("popup", s.ui.MakeCanvas("Popup", 5), At({50, 0}, {300, 300})); },
         "popup:Down"},
        {"front masked out by its parent",
         [](OverlapScreen& s) {
             // The holder spans x 90 to 190, so the tapped point at 590 is outside its mask and
             // front cannot be hit there as its child.
             engine::RectTransform& holder = s.ui.Element("holder", s.canvas, At({-400, 0}, {100, 100}));
             holder.GetGameObject().AddComponent<engine::RectMask>();
             s.front.GetTransform().SetParent(&holder.GetTransform());
         },
         "back:Down"},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        OverlapScreen screen;
        // A new screen for each change keeps the changes apart. This tap must come before the
        // change, so that there are earlier targets that could be out of date.
        ASSERT_EQ(screen.Pressed(), "front:Down");
        change.apply(screen);
        EXPECT_EQ(screen.Pressed(), change.pressed);
    }
}
