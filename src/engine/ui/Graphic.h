#pragma once

#include "engine/ui/RectTransform.h"

namespace engine {

class Brush;

/// For graphics on a world canvas: whether scenery in front hides them.
enum class DepthTest { LessEqual = 4, Always = 8 };

/// Something drawn in a rectangle; one to an object. Its public fields may be changed at any time.
class Graphic : public UiComponent {
public:
    Color color = kWhite;
    /// Multiplies the colour. It belongs to hover and disabled looks, which leaves `color` to the game.
    Color tint = kWhite;
    /// Keeps pointers from whatever lies beneath. Controls do so by themselves.
    bool blocksPointer = false;
    DepthTest depthTest = DepthTest::Always;

    virtual void Paint(Brush& brush) const = 0;
    /// What a size fitter gives it when it may be at most this wide.
    virtual Vec2 PreferredSize(float /*widest*/) const { return Rect().Size(); }

    void OnEnable() override { Rect().parts.graphic = this; }
    void OnDisable() override { Rect().parts.graphic = nullptr; }
};

}  // namespace engine
