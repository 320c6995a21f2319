/*
 * Builds shader programs from pieces of text and sets their uniforms. Both stages share one head,
 * made of the version, the switches and the common code, and the text between the stages is
 * written once for both.
 */
#include "engine/render/gl/program.h"

#include <array>
#include <string>

#include <fmt/core.h>

#include "engine/base/errors.h"

namespace engine::gl {

namespace {

// Serves both compiling and linking, whose queries have the same form. The log starts zeroed, so
// it is a valid string even if the driver writes nothing, and a longer message is cut to fit.
void Check(GLuint name, GLenum status, auto getValue, auto getLog) {
    GLint isFine = GL_FALSE;
    getValue(name, status, &isFine);
    if (isFine == GL_FALSE) {
        std::array<char, 1024> log{};
        getLog(name, log.size(), nullptr, log.data());
        throw Error(fmt::format("The graphics driver rejects a shader: {}", log.data()));
    }
}

}  // namespace

Program::Program(const ShaderSource& source, const std::vector<const char*>& switches) {
    // The version must be the very first line, and the switches must precede the code that tests
    // them.
    std::string head = "#version 300 es\n";
    for (const char* name : switches) {
        head += fmt::format("#define {}\n", name);
    }
    head += kShaderCommon;
    // BETWEEN becomes `out` here and `in` below, so the two declarations cannot drift apart.
    Attach(GL_VERTEX_SHADER,
           fmt::format("{}#define BETWEEN out\n{}{}", head, source.Between, source.Vertex));
    Attach(GL_FRAGMENT_SHADER, fmt::format("{}#define BETWEEN in\nout vec4 oColor;\n{}{}", head,
                                           source.Between, source.Fragment));
    glLinkProgram(name_);
    Check(name_, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);

    // `glUniform1i` acts on the program in use. A sampler that the switches left out has location
    // -1, which OpenGL ignores.
    Use();
    glUniform1i(glGetUniformLocation(name_, "uPicture"), kPictureUnit);
    glUniform1i(glGetUniformLocation(name_, "uAtlas"), kAtlasUnit);
    glUniform1i(glGetUniformLocation(name_, "uShadowMap"), kShadowUnit);
}

void Program::Set(const char* uniform, const Vec4& value) const {
    glUniform4fv(glGetUniformLocation(name_, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, const Mat4& value) const {
    // The matrix goes in as it is, column by column, with no transposing.
    glUniformMatrix4fv(glGetUniformLocation(name_, uniform), 1, GL_FALSE, &value[0].x);
}

void Program::Attach(GLenum stage, const std::string& text) const {
    const GLuint shader = glCreateShader(stage);
    const char* characters = text.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(name_, shader);
    // It lives on for as long as the program does.
    glDeleteShader(shader);
    Check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
}

}  // namespace engine::gl
