#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/SpriteShape.h"

namespace engine {

/// A flat shape in the world, seen from both sides and scaled with its object.
class SpriteRenderer : public Drawable {
public:
    explicit SpriteRenderer(SpriteShape spriteShape = SpriteShape::Disc, Vec2 spriteSize = {1, 1},
                            Color spriteColor = kWhite, Facing spriteFacing = Facing::Object)
        : Drawable(Kind::Sprite), shape(spriteShape), size(spriteSize), color(spriteColor), facing(spriteFacing) {}

    SpriteShape shape;
    /// Whole width and height.
    Vec2 size;
    Color color;
    Facing facing;
    /// The point of the shape that lies at the object: (0.5, 0) makes it grow from its bottom edge.
    Vec2 pivot{0.5F, 0.5F};
    /// The line of a ring or frame, in units.
    float thickness = 0.1F;
    /// 0 covers what is behind it, 1 only adds light.
    float additive = 0;
    /// Darkens with the night.
    bool lit = false;
};

/// A shape laid on the level ground below its object, whatever the object's height and tilt.
class Decal : public Drawable {
public:
    explicit Decal(SpriteShape decalShape = SpriteShape::Disc, Vec2 decalSize = {1, 1}, Color decalColor = kWhite)
        : Drawable(Kind::Decal), shape(decalShape), size(decalSize), color(decalColor) {}

    SpriteShape shape;
    /// Whole width and length, times the object's x scale.
    Vec2 size;
    Color color;
    /// Multiplies the colour's alpha.
    float fadeFactor = 1;
    float thickness = 0.1F;
    float additive = 0;
    bool lit = false;
    /// A little above the ground, to clear paths and the like.
    float height = 0.05F;
};

}  // namespace engine
