#include "engine/render/gl/Resolver.h"

namespace engine::gl {

Resolver::Resolver() { blend.SetSampler("weights", 1); }

int Resolver::Resolve(const RenderTarget& picture, glm::ivec2 size, glm::ivec2 windowSize, AntiAliasing antiAliasing) {
    int drawCalls = 0;
    // A null target is the window.
    const auto run = [&](const Program& program, const RenderTarget& source, RenderTarget* target) {
        if (target) {
            target->Bind(size);
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glViewport(0, 0, windowSize.x, windowSize.y);
        }
        source.BindTexture(0);
        program.Use();
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++drawCalls;
    };

    glBindVertexArray(emptyLayout);
    RenderTarget* result = size == windowSize ? nullptr : &smoothed;
    switch (antiAliasing) {
        case AntiAliasing::None: result = nullptr; run(copy, picture, nullptr); break;
        case AntiAliasing::Fxaa: run(fxaa, picture, result); break;
        case AntiAliasing::Smaa:
            run(findEdges, picture, &edges);
            run(findWeights, edges, &weights);
            weights.BindTexture(1);
            run(blend, picture, result);
            break;
    }
    if (result) run(copy, *result, nullptr);
    glBindVertexArray(0);
    return drawCalls;
}

}  // namespace engine::gl
