/*
 * Copies the picture straight to the window, or first smooths it with passes that each draw one
 * triangle without vertex data. Smooth borrows the picture's depth buffer as a mask, so nothing
 * may need that depth afterwards. Each pass feeds the next: edges, then for Smaa the weights, then
 * the final pass over a copy.
 */
#include "engine/render/gl/Resolver.h"

namespace engine::gl {
namespace {

void Run(const Program& program, const RenderTarget& source) {
    source.BindTexture(0);
    program.Use();
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace

Resolver::Resolver() { blend.SetSampler("weights", 1); }

int Resolver::Resolve(const RenderTarget& picture, glm::ivec2 windowSize, AntiAliasing antiAliasing) {
    if (antiAliasing == AntiAliasing::None) {
        picture.CopyTo(0, windowSize);
        return 1;
    }
    Smooth(picture, antiAliasing);
    smoothed.CopyTo(0, windowSize);
    // Smaa takes edges, weights, copy, blend and the copy to the window; otherwise the weights
    // drop out.
    return antiAliasing == AntiAliasing::Smaa ? 5 : 4;
}

void Resolver::Smooth(const RenderTarget& picture, AntiAliasing antiAliasing) {
    glBindVertexArray(emptyLayout);
    glEnable(GL_DEPTH_TEST);
    glClearColor(0, 0, 0, 0);

    // The first pass marks the pixels beside an edge in the depth buffer, and the later ones shade only those.
    edges.BindBeside(picture);
    glDepthMask(GL_TRUE);
    glClearDepthf(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glClearDepthf(1);
    glDepthFunc(GL_ALWAYS);
    Run(findEdges, picture);
    glDepthFunc(GL_EQUAL);
    glDepthMask(GL_FALSE);

    if (antiAliasing == AntiAliasing::Smaa) {
        weights.BindBeside(picture);
        glClear(GL_COLOR_BUFFER_BIT);
        Run(findWeights, edges);
        weights.BindTexture(1);
    }
    smoothed.BindBeside(picture);
    // The last pass skips pixels away from edges, so they need the plain picture beneath.
    picture.CopyTo(smoothed);
    Run(antiAliasing == AntiAliasing::Smaa ? blend : fxaa, picture);

    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
}

}  // namespace engine::gl
