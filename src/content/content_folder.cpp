/*
 * Reads the environment anew at each call and falls back on a path macro fixed at compile time.
 */
#include "content/content_folder.h"

#include <cstdlib>

namespace content {

std::filesystem::path DefaultContentFolder() {
    const char* overridden = std::getenv("ISLEWRIGHT_CONTENT_DIR");
    if (overridden != nullptr && *overridden != '\0') {
        return overridden;
    }
    return ISLEWRIGHT_CONTENT_DIR;
}

} // namespace content
