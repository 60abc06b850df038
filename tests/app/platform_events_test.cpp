/*
 * Feeds hand-made SDL events to app::PlatformEvents and checks what comes out: focus in
 * engine::Application, keys in engine::Input, pointers in the EventSystem, and the quit request
 * kept by the translator itself. The static helpers build one event each, and Handle passes it on
 * with a fixed window size in points and in pixels. Positions change on the way: SDL counts from
 * the top-left, in points for the mouse and in fractions of the window for fingers, while pointers
 * are in pixels from the bottom-left.
 */
#include <gtest/gtest.h>

#include <SDL_events.h>
#include <SDL_touch.h>

#include "app/platform_events.h"
#include "engine/core/application.h"
#include "engine/core/input.h"
#include "engine/core/runtime.h"
#include "engine/ui/event_system.h"

namespace {

// SDL's events handed over by hand, as SDL would deliver them: no window is needed.
class WindowEvents : public ::testing::Test {
protected:
    // A window of 100 × 200 points on a display with two pixels per point.
    void Handle(const SDL_Event& event) { platform.Handle(event, {100.0f, 200.0f}, {200.0f, 400.0f}); }

    // SDL stores the window event's id in a single byte, hence the cast.
    static SDL_Event Window(SDL_WindowEventID id) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = static_cast<Uint8>(id);
        return event;
    }
    static SDL_Event Key(SDL_EventType type, SDL_Keycode key, bool repeat = false) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        event.key.repeat = repeat ? 1 : 0;
        return event;
    }
    // Motion and button events keep their coordinates in different members of the SDL_Event union,
    // so only the member that matches the type is filled. A `which` of SDL_TOUCH_MOUSEID marks a
    // mouse event that SDL made from a touch.
    static SDL_Event Mouse(SDL_EventType type, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
            event.motion.state = SDL_BUTTON_LMASK;
            event.motion.which = which;
        } else {
            event.button.x = x;
            event.button.y = y;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.which = which;
        }
        return event;
    }
    // Here x and y are fractions of the window from 0 to 1, with y growing downwards.
    static SDL_Event Finger(SDL_EventType type, SDL_FingerID finger, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return event;
    }

    engine::Runtime runtime;
    // Declaration order matters: the service comes from the runtime above, and the translator
    // below is built on the service.
    engine::EventSystem& events = runtime.Service<engine::EventSystem>();
    app::PlatformEvents platform{events};
};

TEST_F(WindowEvents, FocusLostAndGainedReachTheApplication) {
    Handle(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_FALSE(engine::Application::HasFocus());
    Handle(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_TRUE(engine::Application::HasFocus());
}

TEST_F(WindowEvents, GoingToTheBackgroundOnAPhoneIsLosingFocus) {
    SDL_Event event{};
    event.type = SDL_APP_WILLENTERBACKGROUND;
    Handle(event);
    EXPECT_FALSE(engine::Application::HasFocus());
    event.type = SDL_APP_DIDENTERFOREGROUND;
    Handle(event);
    EXPECT_TRUE(engine::Application::HasFocus());
}

TEST_F(WindowEvents, ClosingTheWindowAsksToQuit) {
    EXPECT_FALSE(platform.QuitRequested());
    Handle(Window(SDL_WINDOWEVENT_CLOSE));
    EXPECT_TRUE(platform.QuitRequested());
    // The loop quits the game itself, after its last frame.
    EXPECT_FALSE(engine::Application::IsQuitting());
}

TEST_F(WindowEvents, TheQuitEventAsksToQuit) {
    SDL_Event event{};
    event.type = SDL_QUIT;
    Handle(event);
    EXPECT_TRUE(platform.QuitRequested());
}

TEST_F(WindowEvents, AKeyIsPressedOnceHoweverLongItIsHeld) {
    Handle(Key(SDL_KEYDOWN, SDLK_w));
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::Key::W));
    // Ends the frame of the first press; without this GetKeyDown would still be true and the
    // repeat could not be told apart from it.
    engine::Input::EndFrame();
    Handle(Key(SDL_KEYDOWN, SDLK_w, true));
    EXPECT_FALSE(engine::Input::GetKeyDown(engine::Key::W)) << "a repeat is no new press";
    EXPECT_TRUE(engine::Input::GetKey(engine::Key::W));
    Handle(Key(SDL_KEYUP, SDLK_w));
    EXPECT_FALSE(engine::Input::GetKey(engine::Key::W));
    EXPECT_TRUE(engine::Input::GetKeyUp(engine::Key::W));
}

TEST_F(WindowEvents, EscapeAndTheBackButtonAreEscape) {
    EXPECT_EQ(app::ToEngineKey(SDLK_ESCAPE), engine::Key::Escape);
    EXPECT_EQ(app::ToEngineKey(SDLK_AC_BACK), engine::Key::Escape);
    EXPECT_EQ(app::ToEngineKey(SDLK_F3), engine::Key::F3);
    EXPECT_EQ(app::ToEngineKey(SDLK_z), engine::Key::Z);
    EXPECT_EQ(app::ToEngineKey(SDLK_LEFT), engine::Key::Left);
    // A key with no engine counterpart gives an empty optional instead of some default key.
    EXPECT_FALSE(app::ToEngineKey(SDLK_F12).has_value());
}

TEST_F(WindowEvents, TheMouseIsPointerZeroInPixelsFromTheBottomLeft) {
    Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    const engine::PointerEventData* pointer = events.Pointer(0);
    ASSERT_NE(pointer, nullptr);
    // x is 10 × 2 = 20; y is flipped and then scaled, (200 - 20) × 2 = 360.
    EXPECT_EQ(pointer->position, engine::Vector2(20.0f, 360.0f));
    Handle(Mouse(SDL_MOUSEMOTION, 30, 20));
    EXPECT_EQ(events.Pointer(0)->position, engine::Vector2(60.0f, 360.0f));
    Handle(Mouse(SDL_MOUSEBUTTONUP, 30, 20));
    // Releasing the button removes the pointer altogether, so a lookup gives null.
    EXPECT_EQ(events.Pointer(0), nullptr);
}

TEST_F(WindowEvents, MouseEventsMadeFromTouchesAreLeftToTheFingers) {
    Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_TOUCH_MOUSEID));
    EXPECT_EQ(events.Pointer(0), nullptr);
}

TEST_F(WindowEvents, EachFingerIsAPointerOfItsOwn) {
    Handle(Finger(SDL_FINGERDOWN, 7000, 0.25f, 0.5f));
    Handle(Finger(SDL_FINGERDOWN, 9000, 0.5f, 0.75f));
    ASSERT_NE(events.Pointer(1), nullptr);
    ASSERT_NE(events.Pointer(2), nullptr);
    // Pointer ids start at 1 for fingers, as 0 is the mouse. The first lands at 0.25 × 200 = 50
    // and (1 - 0.5) × 400 = 200.
    EXPECT_EQ(events.Pointer(1)->position, engine::Vector2(50.0f, 200.0f));
    EXPECT_EQ(events.Pointer(2)->position, engine::Vector2(100.0f, 100.0f));

    Handle(Finger(SDL_FINGERMOTION, 9000, 1.0f, 1.0f));
    // The far corner in SDL's terms, (1, 1), is the bottom-right: x = 200, y = 0.
    EXPECT_EQ(events.Pointer(2)->position, engine::Vector2(200.0f, 0.0f));
    Handle(Finger(SDL_FINGERUP, 7000, 0.25f, 0.5f));
    EXPECT_EQ(events.Pointer(1), nullptr);

    // A lifted finger's slot is free for the next one.
    Handle(Finger(SDL_FINGERDOWN, 1234, 0.0f, 0.0f));
    // Finger 9000 still holds pointer 2, so the newcomer takes the freed 1. Its y of 0 is the top
    // edge, 400 pixels up.
    ASSERT_NE(events.Pointer(1), nullptr);
    EXPECT_EQ(events.Pointer(1)->position, engine::Vector2(0.0f, 400.0f));
}

TEST_F(WindowEvents, AFingerNeverPressedIsIgnored) {
    Handle(Finger(SDL_FINGERMOTION, 42, 0.5f, 0.5f));
    Handle(Finger(SDL_FINGERUP, 42, 0.5f, 0.5f));
    // Neither a move nor a lift may open a pointer, so each id is checked, the mouse's 0 included.
    for (int id = 0; id < engine::EventSystem::kMaxPointers; ++id) {
        EXPECT_EQ(events.Pointer(id), nullptr);
    }
}

} // namespace
