/*
 * Builds a GL program from two sources and passes values to its uniforms. Build compiles both
 * stages, each behind the version line for the GL profile, then links them; the other calls need a
 * successful Build first. The setters write to whichever program is current, so Use has to come
 * before them.
 */
#include "app/shader_program.h"

#include <glm/gtc/type_ptr.hpp>

namespace app {

namespace {

std::string_view VersionLine(GlProfile profile) {
    switch (profile) {
    case GlProfile::Core33: return "#version 330 core\n";
    // ES fragment shaders have no default float precision; the desktop's is high.
    case GlProfile::Es30: return "#version 300 es\nprecision highp float;\n";
    }
    return {};
}

} // namespace

ShaderProgram::~ShaderProgram() {
    // Zero until Build reaches the link step. A program that failed to link is still held, and is
    // deleted here.
    if (program != 0) {
        gl->DeleteProgram(program);
    }
}

GLuint ShaderProgram::Compile(GLenum stage, std::string_view source, std::string& error) const {
    const GLuint shader = gl->CreateShader(stage);
    const std::string_view versionLine = VersionLine(gl->profile);
    // GLSL wants the version directive ahead of any other code, so it goes in as a string of its
    // own before the source. The lengths are passed because a string_view need not end in a null.
    const char* parts[] = {versionLine.data(), source.data()};
    const GLint lengths[] = {static_cast<GLint>(versionLine.size()), static_cast<GLint>(source.size())};
    gl->ShaderSource(shader, 2, parts, lengths);
    gl->CompileShader(shader);
    GLint compiled = GL_FALSE;
    gl->GetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE) {
        return shader;
    }
    GLint length = 0;
    gl->GetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the closing null. At least one byte is kept, so that a missing
    // log still reads as an empty string.
    std::string log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    gl->GetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    error = (stage == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + std::string(log.c_str());
    gl->DeleteShader(shader);
    return 0;
}

bool ShaderProgram::Build(const GlApi& api, std::string_view name, std::string_view vertexSource,
                          std::string_view fragmentSource, std::string& error) {
    gl = &api;
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, error);
    // The fragment stage is tried only when the vertex stage compiled, so a zero here stands for a
    // failure of either and the error text is that of the first.
    const GLuint fragment = vertex != 0 ? Compile(GL_FRAGMENT_SHADER, fragmentSource, error) : 0;
    if (fragment == 0) {
        if (vertex != 0) {
            gl->DeleteShader(vertex);
        }
        error = "the " + std::string(name) + " shader does not compile: " + error;
        return false;
    }
    program = gl->CreateProgram();
    gl->AttachShader(program, vertex);
    gl->AttachShader(program, fragment);
    gl->LinkProgram(program);
    // The program keeps what it linked; the shaders themselves are no longer needed.
    gl->DeleteShader(vertex);
    gl->DeleteShader(fragment);
    GLint linked = GL_FALSE;
    gl->GetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) {
        return true;
    }
    GLint length = 0;
    gl->GetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    gl->GetProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, log.data());
    error = "the " + std::string(name) + " shader does not link: " + std::string(log.c_str());
    return false;
}

void ShaderProgram::Use() const { gl->UseProgram(program); }

GLint ShaderProgram::Uniform(const char* name) const { return gl->GetUniformLocation(program, name); }

void ShaderProgram::Set(GLint location, const glm::mat4& value) const {
    // No transpose: glm stores its matrices by column, as GL reads them.
    gl->UniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(value));
}

void ShaderProgram::Set(GLint location, const engine::Vector3& value) const {
    gl->Uniform3f(location, value.x, value.y, value.z);
}

void ShaderProgram::Set(GLint location, const engine::Color& value) const {
    gl->Uniform3f(location, value.r, value.g, value.b);
}

void ShaderProgram::Set(GLint location, float value) const { gl->Uniform1f(location, value); }

void ShaderProgram::Set(GLint location, int value) const { gl->Uniform1i(location, value); }

} // namespace app
