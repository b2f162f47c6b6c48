#pragma once

#include <array>
#include <span>

#include "engine/render/LineRenderer.h"

namespace engine {

/// A ribbon that starts at its object and ends where that was `seconds` ago. It begins afresh when enabled,
/// from wherever the object is late in that frame, so a pooled object may be placed after it is taken.
class TrailRenderer : public Drawable {
public:
    struct Point {
        Vec3 position;
        float age = 0;
    };

    explicit TrailRenderer(float trailSeconds = 0.2F, RibbonStyle trailStyle = {})
        : Drawable(Kind::Trail), seconds(trailSeconds), style(trailStyle) {}

    float seconds;
    RibbonStyle style;
    bool emitting = true;

    void Clear() { count = 0; }
    /// Newest first.
    std::span<const Point> Points() const { return {points.data(), count}; }

    void OnEnable() override;

private:
    friend class RenderScene;
    void Advance(float delta);

    std::array<Point, 16> points;
    size_t count = 0;
};

}  // namespace engine
