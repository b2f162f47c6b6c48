/*
 * Draws one frame from a FramePlan: first the studios into pictures of their own, then the world,
 * then the interface over it. The world goes straight to the window if it can, and otherwise
 * through an off-screen picture that is resolved to the window's size. The statistics start from
 * the plan's and grow as further passes report theirs.
 */
#include "engine/render/Renderer.h"

#include <deque>

#include "engine/platform/Window.h"
#include "engine/render/ModelViewer.h"
#include "engine/render/gl/Resolver.h"
#include "engine/render/gl/ViewPainter.h"
#include "engine/render/plan/FramePlan.h"
#include "engine/ui/UiPainter.h"

namespace engine {
namespace {

/// Everything that reads the assets, and so cannot be made before an engine runs.
struct Painters {
    gl::ViewPainter views;
    gl::Resolver resolver;
    UiPainter interface;
};

}  // namespace

struct Renderer::State {
    explicit State(Window& target) : window(target) {}

    void DrawStudios();
    void DrawWorld(const ViewPlan& world);
    void BindWindow() const;
    void Count(DrawStats more);

    // Only referred to, so the window must outlive the renderer.
    Window& window;
    FramePlan plan;
    std::optional<Painters> painters;
    gl::RenderTarget picture{gl::RenderTarget::Kind::ColorAndDepth};
    // A deque grows at its end without moving the targets it already holds.
    std::deque<gl::RenderTarget> studioPictures;
    DrawStats stats;
    int errors = 0;
};

Renderer::Renderer(Window& window) : state(std::make_unique<State>(window)) {}
// Defined here because the unique_ptr can delete State only where the type is complete.
Renderer::~Renderer() = default;

DrawStats Renderer::Stats() const { return state->stats; }
int Renderer::GlErrorCount() const { return state->errors; }

void Renderer::Draw() {
    if (!state->painters) state->painters.emplace();
    state->plan.Prepare();
    // Replaces the last frame's numbers, so it has to come before the passes that add to them.
    state->stats = state->plan.Stats();

    state->DrawStudios();
    if (const ViewPlan* world = state->plan.World()) {
        state->DrawWorld(*world);
    } else {
        // Without a world to draw, the window is cleared, or the interface would be painted over
        // an old frame.
        state->BindWindow();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glActiveTexture(GL_TEXTURE0);
    state->Count(state->painters->interface.Paint());

    // One call reads one error flag, so a frame adds at most 1 to the count.
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        ++state->errors;
        Log::Error("OpenGL error {:#x}", error);
    }
}

void Renderer::State::DrawStudios() {
    size_t index = 0;
    for (const ViewPlan& view : plan.Studios()) {
        // Targets belong to places in the list, not to viewers. They are reused from frame to
        // frame, and one is added only when there are more studios than ever before.
        if (index == studioPictures.size()) studioPictures.emplace_back(gl::RenderTarget::Kind::ColorAndDepth);
        gl::RenderTarget& target = studioPictures[index++];
        painters->views.Begin(view);
        target.Bind(view.size);
        painters->views.Paint(view);
        // Handed out anew each frame, since a viewer's place in the list can change.
        view.viewer->texture = target.TextureName();
    }
}

void Renderer::State::DrawWorld(const ViewPlan& world) {
    const glm::ivec2 windowSize = window.Size();
    const AntiAliasing antiAliasing = Use<Screen>().antiAliasing;
    // A world of 1280 by 720 in a window of 1920 by 1080 takes the detour, and so does any
    // anti-aliasing.
    const bool direct = world.size == windowSize && antiAliasing == AntiAliasing::None;

    painters->views.Begin(world);
    if (direct) {
        BindWindow();
    } else {
        picture.Bind(world.size);
    }
    painters->views.Paint(world);
    // The sky is one more draw call, counted here.
    stats.drawCalls += int(world.seesSky);
    glActiveTexture(GL_TEXTURE0);
    Count(painters->interface.PaintInScene());

    // Resolving has to replace every pixel, whatever the depth or alpha. Both are switched off on
    // the direct path too, so the interface painted next starts from the same state.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    if (!direct) stats.drawCalls += painters->resolver.Resolve(picture, windowSize, antiAliasing);
}

void Renderer::State::BindWindow() const {
    const glm::ivec2 size = window.Size();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // In GL the viewport does not belong to the framebuffer, so it must be set along with each
    // binding.
    glViewport(0, 0, size.x, size.y);
}

void Renderer::State::Count(DrawStats more) {
    stats.drawCalls += more.drawCalls;
    stats.triangles += more.triangles;
}

}  // namespace engine
