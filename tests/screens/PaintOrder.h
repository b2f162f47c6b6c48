#pragma once

#include <optional>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/paint/Brush.h"
#include "engine/ui/paint/PaintCanvases.h"

namespace game {

/// The vertices that an object's graphics give to this frame's interface, first to last. The interface is drawn in
/// the order of its vertices, so what comes later covers what came earlier.
struct PaintedSpan {
    size_t first;
    size_t last;

    bool Under(const PaintedSpan& other) const { return last < other.first; }
};

/// Paints the interface twice, the second time with the object's graphics tinted: the vertices that change are
/// theirs. Empty when they paint nothing.
inline std::optional<PaintedSpan> PaintedSpanOf(const GameObject& object) {
    Brush brush;
    PaintCanvases(brush);
    const std::vector<Brush::Vertex> plain = brush.vertices;
    const std::vector<Graphic*> graphics = object.GetAllInChildren<Graphic>();
    std::vector<Color> tints;
    for (Graphic* graphic : graphics) {
        tints.push_back(graphic->tint);
        graphic->tint = graphic->tint.Scaled(0.5F).WithAlpha(graphic->tint.a / 2);
    }
    PaintCanvases(brush);
    for (size_t i = 0; i < graphics.size(); ++i) graphics[i]->tint = tints[i];

    std::optional<PaintedSpan> span;
    for (size_t i = 0; i < std::min(plain.size(), brush.vertices.size()); ++i) {
        if (plain[i].color == brush.vertices[i].color) continue;
        if (!span) span = PaintedSpan{i, i};
        span->last = i;
    }
    return span;
}

}  // namespace game
