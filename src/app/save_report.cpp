/*
 * Turns the shared preference store's last error into one line of text and a success flag; an
 * empty error counts as a saved game.
 */
#include "app/save_report.h"

#include "engine/platform/data_directory.h"
#include "engine/platform/preference_store.h"

namespace app {

bool ReportSave(std::ostream& out) {
    const std::string& error = engine::PreferenceStore::Shared().LastError();
    if (!error.empty()) {
        out << "the game could not be saved: " << error << '\n';
        return false;
    }
    out << "the game was saved in " << engine::DataDirectory().string() << '\n';
    return true;
}

} // namespace app
