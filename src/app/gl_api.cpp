/*
 * Fills the table of OpenGL functions by name, stopping at the first one the lookup cannot give.
 */
#include "app/gl_api.h"

namespace app {

bool LoadGlApi(GlApi& api, GlLookup lookup, std::string& missing) {
#define ISLEWRIGHT_GL_LOAD(type, name, symbol)                                                                         \
    api.name = reinterpret_cast<type>(lookup(#symbol));                                                                \
    if (api.name == nullptr) {                                                                                         \
        missing = #symbol;                                                                                             \
        return false;                                                                                                  \
    }
    // Becomes one lookup and null check per entry, in list order; on failure the earlier entries
    // stay filled and the later ones are untouched.
    ISLEWRIGHT_GL_FUNCTIONS(ISLEWRIGHT_GL_LOAD)
#undef ISLEWRIGHT_GL_LOAD
    return true;
}

} // namespace app
