#pragma once

#include <optional>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

/// A sprite or, without one, a rounded box. Both are multiplied by the colour and can be partly filled.
class Image : public Graphic {
public:
    /// As a corner radius: a circle, or a pill.
    static constexpr float kRound = 1e6F;
    enum class Fill { Whole, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

    /// Radial fills start at the top.
    Fill fill = Fill::Whole;
    float fillAmount = 1;
    /// Multiplies the colour towards the bottom edge, or towards the right one when `gradientSideways`.
    Color gradient = kWhite;
    bool gradientSideways = false;

    const Sprite* sprite = nullptr;
    /// An icon whose sprite is missing draws nothing, rather than a box.
    bool spriteOnly = false;
    bool preserveAspect = true;
    /// Above 0 the sprite is nine-sliced: the outer thirds of the picture keep this many units.
    float slice = 0;

    float cornerRadius = 0;
    /// Above 0 the box is hollow: a band of this width, in the image's colour.
    float ring = 0;
    /// Blurs the edge over this many units outwards (and inwards, for a ring): glows and vignettes.
    float softness = 0;
    /// A border inside the edge, in a colour of its own.
    float outlineWidth = 0;
    Color outlineColor = kWhite;
    /// A blurred copy of the box beneath it.
    Color shadowColor = kClear;
    Vec2 shadowOffset{0, -6};
    float shadowSoftness = 14;

    void Paint(Brush& brush) const override;
};

}  // namespace engine
