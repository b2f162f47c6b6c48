/*
 * Keeps a texture together with its framebuffer, and gives it storage only when Bind is asked for
 * a size it does not have. Bind, BindBeside and CopyTo leave a framebuffer bound with a viewport
 * to match, so the caller can draw straight away.
 */
#include "engine/render/gl/RenderTarget.h"

namespace engine::gl {
namespace {
constexpr int kScratchUnit = 7;  // no shader reads it, so allocating disturbs nothing
}

void RenderTarget::Bind(glm::ivec2 wantedSize) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Allocate attaches to the bound framebuffer, so the binding above has to come first.
    if (size != wantedSize) {
        size = wantedSize;
        Allocate();
    }
    glViewport(0, 0, size.x, size.y);
}

// The other must be of Kind::ColorAndDepth, as no other kind gives its depth buffer storage, and
// must have been bound at its size already.
void RenderTarget::BindBeside(const RenderTarget& other) {
    Bind(other.size);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, other.depth);
}

void RenderTarget::CopyTo(GLuint destination, glm::ivec2 destinationSize) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, destinationSize.x, destinationSize.y, GL_COLOR_BUFFER_BIT,
                      size == destinationSize ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
    glViewport(0, 0, destinationSize.x, destinationSize.y);
}

void RenderTarget::BindTexture(int unit) const {
    glActiveTexture(GL_TEXTURE0 + GLenum(unit));
    glBindTexture(GL_TEXTURE_2D, texture);
}

void RenderTarget::Allocate() {
    BindTexture(kScratchUnit);
    SetFilter(GL_LINEAR);
    if (kind == Kind::ShadowMap) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size.x, size.y, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
                     nullptr);
        // Makes the texture usable by a shadow sampler, which returns the outcome of a depth
        // comparison; the linear filter can then blend neighbouring outcomes.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
        return;
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (kind == Kind::ColorAndDepth) {
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    }
}

}  // namespace engine::gl
