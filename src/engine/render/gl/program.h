#pragma once

#include <string>
#include <vector>

#include "engine/render/gl/objects.h"
#include "engine/render/gl/shaders.h"

namespace engine::gl {

/// A compiled shader, tied to the frame's constants and the texture units.
class Program {
public:
    /// `switches` are the names to define for the preprocessor. Throws `Error`.
    explicit Program(const ShaderSource& source, const std::vector<const char*>& switches = {});
    ~Program() { glDeleteProgram(name_); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(name_); }

    /// These set a uniform of the program in use, if it has it.
    void Set(const char* uniform, const Vec4& value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    void Attach(GLenum stage, const std::string& text) const;

    GLuint name_ = glCreateProgram();
};

}  // namespace engine::gl
