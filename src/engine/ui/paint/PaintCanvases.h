#pragma once

namespace engine {

class Brush;

/// Fills the brush with this frame's whole interface, in clip space.
void PaintCanvases(Brush& brush);

}  // namespace engine
