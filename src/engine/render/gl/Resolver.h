#pragma once

#include "engine/platform/Screen.h"
#include "engine/render/gl/RenderTarget.h"

namespace engine::gl {

/// Brings a picture to the window: smooths its edges and stretches it to the window's size.
class Resolver {
public:
    Resolver();

    /// Uses up the picture's depth, and leaves the window's framebuffer bound. Returns the number of draw calls.
    int Resolve(const RenderTarget& picture, glm::ivec2 windowSize, AntiAliasing antiAliasing);

private:
    void Smooth(const RenderTarget& picture, AntiAliasing antiAliasing);

    Program fxaa{"screen", "fxaa"};
    Program findEdges{"screen", "edges"};
    Program findWeights{"screen", "smaa_weights"};
    Program blend{"screen", "smaa_blend"};
    RenderTarget edges{RenderTarget::Kind::Color};
    RenderTarget weights{RenderTarget::Kind::Color};
    RenderTarget smoothed{RenderTarget::Kind::Color};
    VertexArray emptyLayout;
};

}  // namespace engine::gl
