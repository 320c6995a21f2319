#pragma once

#include <cstddef>
#include <span>
#include <utility>

#include <GLES3/gl3.h>

/// All that touches OpenGL. Whatever is made here needs its context current until it is destroyed.
namespace engine::gl {

/// Owns the name of an OpenGL object.
template <auto Generate, auto Delete>
class Name {
public:
    Name() { Generate(1, &name_); }
    Name(Name&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    Name& operator=(Name&& other) noexcept {
        std::swap(name_, other.name_);
        return *this;
    }
    ~Name() { Delete(1, &name_); }

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

/// Replaces the content of a buffer, and leaves it bound.
template <class Range>
void Fill(GLenum target, const Buffer& buffer, const Range& items, GLenum usage = GL_STREAM_DRAW) {
    const auto bytes = std::as_bytes(std::span(items));
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
}

/// A member of a vertex: floats, or with `GL_UNSIGNED_BYTE` a packed colour.
struct Attribute {
    GLuint Location;
    GLint Size;
    std::size_t Offset;
    GLenum Type = GL_FLOAT;
};

/// Has the bound vertex array read these from the bound buffer, from its item number `first` on.
void SetAttributes(std::initializer_list<Attribute> attributes, std::size_t stride,
                   GLuint divisor = 0, std::size_t first = 0);

void Switch(GLenum capability, bool isOn);

enum TextureUnit : GLint { kPictureUnit, kAtlasUnit, kShadowUnit };

void BindTexture(TextureUnit unit, GLuint texture);

/// Colour, and depth if asked for, to draw into. The colour may be read as a texture.
class RenderTarget {
public:
    RenderTarget(int width, int height, bool hasDepth = false);

    int Width() const { return width_; }
    int Height() const { return height_; }
    GLuint Id() const { return framebuffer_; }
    GLuint Color() const { return color_; }

    void Bind() const;

private:
    int width_;
    int height_;
    Framebuffer framebuffer_;
    TextureName color_;
    Renderbuffer depth_;
};

}  // namespace engine::gl
