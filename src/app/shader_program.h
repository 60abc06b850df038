#pragma once

#include <string>
#include <string_view>

#include <glm/mat4x4.hpp>

#include "app/gl_api.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace app {

// A linked vertex and fragment shader pair. Sources are written in the GLSL that OpenGL 3.3 core and
// OpenGL ES 3.0 share, without a version line: the program puts the right one in front.
class ShaderProgram {
public:
    ShaderProgram() = default;
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    // False, with the compiler's or linker's message in `error`, when the sources do not build.
    [[nodiscard]] bool Build(const GlApi& gl, std::string_view name, std::string_view vertexSource,
                             std::string_view fragmentSource, std::string& error);

    void Use() const;
    // -1 (ignored by the setters, as by GL) when the program has no such uniform. Colours go as vec3:
    // their red, green and blue.
    [[nodiscard]] GLint Uniform(const char* name) const;
    void Set(GLint location, const glm::mat4& value) const;
    void Set(GLint location, const engine::Vector3& value) const;
    void Set(GLint location, const engine::Color& value) const;
    void Set(GLint location, float value) const;
    void Set(GLint location, int value) const;

private:
    [[nodiscard]] GLuint Compile(GLenum stage, std::string_view source, std::string& error) const;

    const GlApi* gl = nullptr;
    GLuint program = 0;
};

} // namespace app
