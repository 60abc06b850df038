/*
 * Lists the OpenGL functions once, as a macro, and builds the function table from that list. Each
 * row gives a pointer type, a member name and the driver's symbol; whoever passes a macro as X
 * decides what a row turns into. Here the rows become the members of GlApi, and in LoadGlApi they
 * become the lookups that fill those members, so a new function takes one new row and the two
 * cannot drift apart. Calls go through a filled table, as in gl.Flush(), and GlProfile travels
 * with it to tell which OpenGL the context speaks.
 */
#pragma once

#include <string>

#include <GL/glcorearb.h>

namespace app {

// The OpenGL entry points the renderer uses, as one table of function pointers. The window fills it
// from the driver through SDL, which hands out the same entry points for GLES 3.0 on Android; the
// benchmark fills it with stand-ins that only count (see CountingGl), so one renderer serves both.
// Every entry is in both OpenGL 3.3 core and OpenGL ES 3.0.
#define ISLEWRIGHT_GL_FUNCTIONS(X)                                                                                     \
    X(PFNGLVIEWPORTPROC, Viewport, glViewport)                                                                         \
    X(PFNGLCLEARCOLORPROC, ClearColor, glClearColor)                                                                   \
    X(PFNGLCLEARPROC, Clear, glClear)                                                                                  \
    X(PFNGLENABLEPROC, Enable, glEnable)                                                                               \
    X(PFNGLDISABLEPROC, Disable, glDisable)                                                                            \
    X(PFNGLBLENDFUNCPROC, BlendFunc, glBlendFunc)                                                                      \
    X(PFNGLDEPTHMASKPROC, DepthMask, glDepthMask)                                                                      \
    X(PFNGLDEPTHFUNCPROC, DepthFunc, glDepthFunc)                                                                      \
    X(PFNGLGETERRORPROC, GetError, glGetError)                                                                         \
    X(PFNGLGETSTRINGPROC, GetString, glGetString)                                                                      \
    X(PFNGLFLUSHPROC, Flush, glFlush)                                                                                  \
    X(PFNGLPIXELSTOREIPROC, PixelStorei, glPixelStorei)                                                                \
    X(PFNGLREADPIXELSPROC, ReadPixels, glReadPixels)                                                                   \
    X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays, glGenVertexArrays)                                                    \
    X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays, glDeleteVertexArrays)                                           \
    X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray, glBindVertexArray)                                                    \
    X(PFNGLGENBUFFERSPROC, GenBuffers, glGenBuffers)                                                                   \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers, glDeleteBuffers)                                                          \
    X(PFNGLBINDBUFFERPROC, BindBuffer, glBindBuffer)                                                                   \
    X(PFNGLBUFFERDATAPROC, BufferData, glBufferData)                                                                   \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray, glEnableVertexAttribArray)                            \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer, glVertexAttribPointer)                                        \
    X(PFNGLVERTEXATTRIBDIVISORPROC, VertexAttribDivisor, glVertexAttribDivisor)                                        \
    X(PFNGLCREATESHADERPROC, CreateShader, glCreateShader)                                                             \
    X(PFNGLSHADERSOURCEPROC, ShaderSource, glShaderSource)                                                             \
    X(PFNGLCOMPILESHADERPROC, CompileShader, glCompileShader)                                                          \
    X(PFNGLGETSHADERIVPROC, GetShaderiv, glGetShaderiv)                                                                \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog, glGetShaderInfoLog)                                                 \
    X(PFNGLDELETESHADERPROC, DeleteShader, glDeleteShader)                                                             \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram, glCreateProgram)                                                          \
    X(PFNGLATTACHSHADERPROC, AttachShader, glAttachShader)                                                             \
    X(PFNGLLINKPROGRAMPROC, LinkProgram, glLinkProgram)                                                                \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv, glGetProgramiv)                                                             \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog, glGetProgramInfoLog)                                              \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram, glDeleteProgram)                                                          \
    X(PFNGLUSEPROGRAMPROC, UseProgram, glUseProgram)                                                                   \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation, glGetUniformLocation)                                           \
    X(PFNGLUNIFORM1IPROC, Uniform1i, glUniform1i)                                                                      \
    X(PFNGLUNIFORM1FPROC, Uniform1f, glUniform1f)                                                                      \
    X(PFNGLUNIFORM3FPROC, Uniform3f, glUniform3f)                                                                      \
    X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv, glUniformMatrix4fv)                                                 \
    X(PFNGLGENTEXTURESPROC, GenTextures, glGenTextures)                                                                \
    X(PFNGLDELETETEXTURESPROC, DeleteTextures, glDeleteTextures)                                                       \
    X(PFNGLBINDTEXTUREPROC, BindTexture, glBindTexture)                                                                \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture, glActiveTexture)                                                          \
    X(PFNGLTEXIMAGE2DPROC, TexImage2D, glTexImage2D)                                                                   \
    X(PFNGLTEXPARAMETERIPROC, TexParameteri, glTexParameteri)                                                          \
    X(PFNGLDRAWELEMENTSPROC, DrawElements, glDrawElements)                                                             \
    X(PFNGLDRAWELEMENTSINSTANCEDPROC, DrawElementsInstanced, glDrawElementsInstanced)                                  \
    X(PFNGLDRAWARRAYSINSTANCEDPROC, DrawArraysInstanced, glDrawArraysInstanced)

// The OpenGL a context speaks. Phones have ES 3.0; the desktop has 3.3 core, and ES too through Mesa,
// so the phones' path can run and be tested here.
enum class GlProfile { Core33, Es30 };

#ifdef __ANDROID__
// WindowSettings, GlApi and the fallback of GlProfileFromEnvironment all start from this constant,
// so the default context and the table's default profile change together here.
inline constexpr GlProfile NativeGlProfile = GlProfile::Es30;
#else
// The ISLEWRIGHT_GL setting can still choose ES at run time, where the caller passes it on through
// WindowSettings. Both branches must define the same name, and inline lets the files that include
// this header share one definition.
inline constexpr GlProfile NativeGlProfile = GlProfile::Core33;
#endif

// One table of OpenGL functions. It holds pointers only and owns neither the context nor any GL
// object, so copying or destroying it frees nothing. The pointers start null and calling through a
// null one is undefined, so a table must be filled before use. GameWindow::Open returns a window
// only when the whole table was filled, which is why users of GameWindow::Gl need no check per
// call.
struct GlApi {
    // Not part of the function list, so LoadGlApi leaves it alone: whoever fills the table must
    // set it to the profile of the context in use. GameWindow::Open does so just before loading;
    // left unset, it keeps the platform's default even if the context is of the other kind.
    GlProfile profile = NativeGlProfile;
// Turns a row into a member: PFNGLCLEARPROC, Clear, glClear becomes PFNGLCLEARPROC Clear =
// nullptr. The symbol goes unused here but must be accepted, since the rows pass three arguments.
// Starting at null gives an entry that was not loaded a known value.
#define ISLEWRIGHT_GL_MEMBER(type, name, symbol) type name = nullptr;
    // Members come out in the order of the rows, the same order in which LoadGlApi looks them up.
    // The helper macro is dropped right after, while ISLEWRIGHT_GL_FUNCTIONS stays defined because
    // gl_api.cpp expands it again.
    ISLEWRIGHT_GL_FUNCTIONS(ISLEWRIGHT_GL_MEMBER)
#undef ISLEWRIGHT_GL_MEMBER
};

using GlLookup = void* (*)(const char* symbol);

// Fills every entry through `lookup` (SDL_GL_GetProcAddress). False, with the first entry point the
// driver lacks in `missing`, when it cannot.
[[nodiscard]] bool LoadGlApi(GlApi& api, GlLookup lookup, std::string& missing);

} // namespace app
