#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace engine {

enum class AntiAliasing { None, Fxaa, Smaa };

/// The picture as the game sees it, with or without a window. The window and the renderer follow it every frame.
class Screen : public System {
public:
    /// In pixels; kept by the resize events.
    Vec2 size{1280, 720};

    bool fullScreen = false;
    bool verticalSync = false;
    bool cursorVisible = true;
    /// The world is drawn at this fraction of the size; the interface is always sharp.
    float renderScale = 1;
    AntiAliasing antiAliasing = AntiAliasing::None;
};

}  // namespace engine
