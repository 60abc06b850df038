#pragma once

#include <string>

namespace engine {

struct ApplicationState {
    bool focused = true;
    bool quitting = false;
    int targetFrameRate = -1;
};

// The application's lifecycle signals and settings. The platform reports focus and quit; the frame
// loop passes them to every component.
class Application {
public:
    [[nodiscard]] static bool HasFocus() { return state.focused; }
    // Reports a focus change to every component (no call when nothing changed).
    static void SetFocus(bool hasFocus);
    // Tells every component the focus the application has, as the platform does once at start-up, so
    // that work left over from an earlier session (reminders, say) is settled.
    static void AnnounceFocus();
    // Tells every component the application is quitting and asks the frame loop to stop.
    static void Quit();
    [[nodiscard]] static bool IsQuitting() { return state.quitting; }

    [[nodiscard]] static int TargetFrameRate() { return state.targetFrameRate; }
    static void SetTargetFrameRate(int fps) { state.targetFrameRate = fps; }
    // There is no authoring editor; editor-only features are off in every build.
    [[nodiscard]] static constexpr bool IsEditor() { return false; }
    [[nodiscard]] static std::string Version();

    static void Reset() { state = ApplicationState{}; }

private:
    static inline ApplicationState state{};
};

} // namespace engine
