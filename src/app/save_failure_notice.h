#pragma once

#include <array>
#include <span>

#include "engine/platform/preference_store.h"
#include "engine/ui/rich_text.h"

namespace app {

// The banner the windowed game shows when a save fails: "The game could not be saved: <reason>", for a
// few seconds of wall-clock time from the last failure, so that a player who comes back to the game
// learns that what they did may be lost.
class SaveFailureNotice {
public:
    static constexpr float ShownSeconds = 8.0f;

    // Listens to the store's failed saves while it lives.
    explicit SaveFailureNotice(engine::PreferenceStore& store);
    ~SaveFailureNotice();
    SaveFailureNotice(const SaveFailureNotice&) = delete;
    SaveFailureNotice& operator=(const SaveFailureNotice&) = delete;

    // Once per frame, with the wall-clock length of the last frame.
    void Update(float frameSeconds);

    [[nodiscard]] bool Visible() const { return secondsLeft > 0.0f; }
    // The banner's text, as one run.
    [[nodiscard]] std::span<const engine::TextRun> Runs() const { return lines; }

private:
    engine::PreferenceStore& store;
    engine::Event<const std::string&>::ListenerId listener;
    float secondsLeft = 0.0f;
    std::array<engine::TextRun, 1> lines;
};

} // namespace app
