#pragma once

#include <memory>

#include "engine/render/DrawStats.h"

namespace engine {

class Window;

/// Draws the running engine: the model viewers, the main camera's world, and last the interface.
/// It keeps nothing of the engine's, so it may serve several engines in turn. It must end before its window.
class Renderer {
public:
    explicit Renderer(Window& window);
    ~Renderer();

    /// Call from Engine::Frame's `draw`, or between frames; then Window::Present or Window::Capture.
    void Draw();
    /// Of the last Draw, shadows and interface included.
    DrawStats Stats() const;
    /// Since the start. Each is also logged as an error.
    int GlErrorCount() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace engine
