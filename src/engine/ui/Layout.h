#pragma once

#include "engine/ui/RectTransform.h"

namespace engine {

/// Arranges the active children of its object. It runs before a frame is drawn, and only when something changed.
class Layout : public UiComponent {
public:
    /// Left and right, then top and bottom.
    Vec2 padding{0, 0};
    /// Where the children sit in the room that is left: (0, 0) bottom left, (1, 1) top right.
    Vec2 alignment{0.5F, 0.5F};

    /// Padding included.
    virtual Vec2 ContentSize() const = 0;
    virtual void PlaceChildren() = 0;

    void OnEnable() override;
    void OnDisable() override { Rect().parts.layout = nullptr; }
};

/// A row from left to right or a column from top to bottom. Children keep their size, unless they have a `flex`.
class LinearLayout : public Layout {
public:
    enum class Flow { Row, Column };
    explicit LinearLayout(Flow direction, float gap = 0) : flow(direction), spacing(gap) {}

    Flow flow;
    float spacing;
    /// Children take the whole height of a row, or the whole width of a column.
    bool stretch = false;

    Vec2 ContentSize() const override;
    void PlaceChildren() override;
};

/// Equal cells, row by row from the top.
class GridLayout : public Layout {
public:
    GridLayout(int columnCount, Vec2 cell, Vec2 gap) : columns(columnCount), cellSize(cell), spacing(gap) {}

    int columns;
    Vec2 cellSize;
    Vec2 spacing;

    Vec2 ContentSize() const override;
    void PlaceChildren() override;
};

/// Sizes its rectangle to the layout or the text on the same object.
class SizeFitter : public UiComponent {
public:
    SizeFitter(bool fitWidth, bool fitHeight) : width(fitWidth), height(fitHeight) {}

    bool width;
    bool height;
    Vec2 smallest{0, 0};
    /// Beyond this a text wraps or shrinks.
    Vec2 largest{1e6F, 1e6F};

    void OnEnable() override;
    void OnDisable() override { Rect().parts.fitter = nullptr; }
};

/// Lays out, at once, everything under the rectangle and the rows and columns that hold it.
void RebuildLayout(RectTransform& rect);
inline void RebuildLayout(const UiComponent& component) { RebuildLayout(component.Rect()); }
/// Only this rectangle and the chain of layouts directly under it.
void Arrange(RectTransform& rect);

}  // namespace engine
