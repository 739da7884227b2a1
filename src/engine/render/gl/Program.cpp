/*
 * Compiles and links a pair of shaders, ties the program to the shared `Frame` block and sets its
 * uniforms by location. A failed compilation isn't tested for by itself: the link fails because of
 * it, and the logs of both stages then go into the exception. The type of the value picks the
 * overload of `Set`, and with it the GL call.
 */
#include "engine/render/gl/Program.h"

#include <GLES3/gl3.h>

#include <stdexcept>

namespace Engine::Gl {
namespace {

constexpr int LogLength = 2048;

/// Gives the compiler's complaints, or nothing when all is well.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    // Filled with zeros, so that an empty log reads as an empty string.
    std::array<char, LogLength> log{};
    glGetShaderInfoLog(shader, LogLength, nullptr, log.data());
    glAttachShader(program, shader);
    // This only marks the shader; GL keeps it for as long as it is attached to the program.
    glDeleteShader(shader);
    return log.data();
}

} // namespace

Program::Program(const std::string& name, const std::string& vertexSource, const std::string& fragmentSource)
    : _name(glCreateProgram()) {
    std::string complaints = Attach(_name, GL_VERTEX_SHADER, vertexSource);
    complaints += Attach(_name, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(_name);
    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, LogLength> log{};
        glGetProgramInfoLog(_name, LogLength, nullptr, log.data());
        // A constructor that throws gets no destructor call, so the program is deleted here, once
        // its log has been read.
        glDeleteProgram(_name);
        throw std::runtime_error(fmt::format("The shader {} is faulty: {}{}", name, complaints, log.data()));
    }
    // GLSL ES 3.0 cannot say this itself. `Device::SetFrameUniforms` fills binding 0.
    if (const GLuint block = glGetUniformBlockIndex(_name, "Frame"); block != GL_INVALID_INDEX) {
        glUniformBlockBinding(_name, block, 0);
    }
}

Program::~Program() {
    glDeleteProgram(_name);
}

void Program::Use() const {
    glUseProgram(_name);
}

int Program::Uniform(const char* name) const {
    return glGetUniformLocation(_name, name);
}

void Program::Set(int uniform, int value) const {
    glUniform1i(uniform, value);
}

void Program::Set(int uniform, float value) const {
    glUniform1f(uniform, value);
}

void Program::Set(int uniform, Base::Vector2 value) const {
    glUniform2f(uniform, value.x, value.y);
}

void Program::Set(int uniform, Base::Vector4 value) const {
    glUniform4fv(uniform, 1, &value.x);
}

void Program::Set(int uniform, const Base::Matrix4& value) const {
    glUniformMatrix4fv(uniform, 1, GL_FALSE, &value[0].x);
}

void Program::Set(int uniform, std::span<const Base::Vector4> values) const {
    // The span must hold at least one value. The location is that of the array's first element,
    // and the count fills the ones after it.
    glUniform4fv(uniform, static_cast<GLsizei>(values.size()), &values.front().x);
}

} // namespace Engine::Gl
