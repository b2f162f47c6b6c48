#pragma once

#include <memory>

#include "engine/render/DrawStats.h"

namespace engine {

/// Draws the canvases with OpenGL. It keeps nothing of the engine's, and must end before its GL context.
class UiPainter {
public:
    UiPainter();
    ~UiPainter();

    /// The world graphics that scenery may hide. Call while the scene's framebuffer, with its depth, is bound.
    DrawStats PaintInScene();
    /// Everything else: world canvases, then screen canvases. Call last, with the window's framebuffer bound.
    DrawStats Paint();

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace engine
