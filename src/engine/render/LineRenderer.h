#pragma once

#include <vector>

#include "engine/render/Drawable.h"

namespace engine {

/// A band that turns its face to the camera. Width and colour run evenly from its start to its end.
struct RibbonStyle {
    float startWidth = 0.1F;
    float endWidth = 0.1F;
    Color startColor = kWhite;
    Color endColor = kWhite;
    /// 0 covers what is behind it, 1 only adds light.
    float additive = 0;
    /// 0 has hard edges, 1 fades from the middle.
    float softness = 0;
    /// Darkens with the night.
    bool lit = false;
};

class LineRenderer : public Drawable {
public:
    explicit LineRenderer(RibbonStyle lineStyle = {}) : Drawable(Kind::Line), style(lineStyle) {}

    RibbonStyle style;
    /// Fewer than two draw nothing.
    std::vector<Vec3> points;
    /// Otherwise the points are in the object's space.
    bool worldSpace = true;
};

}  // namespace engine
