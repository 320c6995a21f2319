/*
 * Thin helpers that change OpenGL's global state, and the making of targets to draw into. They
 * leave what they bind bound, so callers must not count on earlier bindings of the same kind.
 */
#include "engine/render/gl/objects.h"

#include <bit>

#include <fmt/core.h>

#include "engine/base/errors.h"

namespace engine::gl {

void SetAttributes(std::initializer_list<Attribute> attributes, std::size_t stride, GLuint divisor,
                   std::size_t first) {
    for (const auto& [location, size, offset, type] : attributes) {
        // Types other than float are normalized, so a byte of 255 reaches the shader as 1.0. The
        // address is a byte offset into the bound buffer: item 3 with a stride of 32 and an offset
        // of 12 starts at 108.
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                              std::bit_cast<const void*>(first * stride + offset));
        glVertexAttribDivisor(location, divisor);
    }
}

void Switch(GLenum capability, bool isOn) {
    isOn ? glEnable(capability) : glDisable(capability);
}

void BindTexture(TextureUnit unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

RenderTarget::RenderTarget(int width, int height, bool hasDepth) : width_(width), height_(height) {
    BindTexture(kPictureUnit, color_);
    // This storage is immutable, so another size needs a new target.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    // Without depth the renderbuffer keeps its name but gets no storage and is not attached.
    if (hasDepth) {
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    }
    // Members already made are destroyed when this throws, which frees their OpenGL names.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw Error(fmt::format("Cannot draw at {} by {} pixels.", width, height));
    }
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width_, height_);
}

}  // namespace engine::gl
