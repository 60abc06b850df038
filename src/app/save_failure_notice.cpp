/*
 * Holds the text and remaining time of the failed-save banner: the store's event sets both, and
 * the per-frame update runs the time down.
 */
#include "app/save_failure_notice.h"

namespace app {

SaveFailureNotice::SaveFailureNotice(engine::PreferenceStore& store)
    : store(store), listener(store.OnSaveFailed().AddListener([this](const std::string& reason) {
          lines[0].text = "The game could not be saved: " + reason;
          secondsLeft = ShownSeconds;
      })) {}

// The listener captures this object, so it must be removed before the object goes.
SaveFailureNotice::~SaveFailureNotice() { store.OnSaveFailed().RemoveListener(listener); }

void SaveFailureNotice::Update(float frameSeconds) {
    if (secondsLeft > 0.0f) {
        secondsLeft -= frameSeconds;
    }
}

} // namespace app
