#pragma once

#include "engine/render/gl/Gl.h"

namespace engine::gl {

/// A texture to draw into.
class RenderTarget {
public:
    enum class Kind { Color, ColorAndDepth, ShadowMap };

    explicit RenderTarget(Kind targetKind) : kind(targetKind) {}

    /// Binds it at this size, with a viewport to match. A new size loses what it held.
    void Bind(glm::ivec2 wantedSize);
    void BindTexture(int unit) const;
    /// Binds it at the other's size, and with the other's depth buffer.
    void BindBeside(const RenderTarget& other);
    /// Stretches it over a framebuffer, which is left bound.
    void CopyTo(GLuint destination, glm::ivec2 destinationSize) const;
    void CopyTo(const RenderTarget& destination) const { CopyTo(destination.framebuffer, destination.size); }
    glm::ivec2 Size() const { return size; }
    GLuint TextureName() const { return texture; }

private:
    void Allocate();

    Kind kind;
    glm::ivec2 size{0, 0};
    Framebuffer framebuffer;
    Texture texture;
    Renderbuffer depth;
};

}  // namespace engine::gl
