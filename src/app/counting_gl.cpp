/*
 * Builds a table of OpenGL entry points that only count their calls and return simple answers. Api
 * fills the table from the function list with generated stubs, then replaces those whose results
 * need more than a zero. The counter and the name source are shared by all tables, and resetting
 * the counter does not restart the names.
 */
#include "app/counting_gl.h"

#include <atomic>
#include <type_traits>

namespace app {

namespace {

std::atomic<std::uint64_t> calls{0};
std::atomic<GLuint> nextName{1};

// The stand-in for an entry point of type F: counts and returns a zero value.
template <typename F>
struct Counted;

// Splits the pointer type into result and parameters, so that Call gets a matching signature.
template <typename R, typename... Args>
struct Counted<R (*)(Args...)> {
    static R Call(Args...) {
        ++calls;
        if constexpr (!std::is_void_v<R>) {
            return R{};
        }
    }
};

// Counts as one call, however many names it hands out.
void APIENTRY GenNames(GLsizei count, GLuint* names) {
    ++calls;
    for (GLsizei k = 0; k < count; ++k) {
        names[k] = nextName++;
    }
}

GLuint APIENTRY CreateName() {
    ++calls;
    return nextName++;
}

GLuint APIENTRY CreateShader(GLenum) { return CreateName(); }

// Compile and link status are true; info logs are empty.
void APIENTRY GetStatus(GLuint, GLenum parameter, GLint* value) {
    ++calls;
    *value = parameter == GL_COMPILE_STATUS || parameter == GL_LINK_STATUS ? GL_TRUE : 0;
}

const GLubyte* APIENTRY GetString(GLenum) {
    ++calls;
    static constexpr GLubyte name[] = "counting";
    return name;
}

} // namespace

GlApi CountingGl::Api() {
    GlApi api;
// Must come before the assignments below, which it would otherwise overwrite.
#define ISLEWRIGHT_GL_COUNTED(type, name, symbol) api.name = &Counted<type>::Call;
    ISLEWRIGHT_GL_FUNCTIONS(ISLEWRIGHT_GL_COUNTED)
#undef ISLEWRIGHT_GL_COUNTED
    api.GenVertexArrays = GenNames;
    api.GenBuffers = GenNames;
    api.GenTextures = GenNames;
    api.CreateProgram = CreateName;
    api.CreateShader = CreateShader;
    api.GetShaderiv = GetStatus;
    api.GetProgramiv = GetStatus;
    api.GetString = GetString;
    return api;
}

std::uint64_t CountingGl::Calls() { return calls.load(); }

void CountingGl::ResetCalls() { calls = 0; }

} // namespace app
