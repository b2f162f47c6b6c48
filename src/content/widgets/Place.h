#pragma once

#include "app/Prelude.h"
#include "engine/ui/RectTransform.h"

// Ways to say where a widget lies in its parent. Offsets are x right and y up, whatever the corner.
namespace game::content::ui {

using Place = Placement2;

// Points of a rectangle: anchors, pivots and alignments.
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5F, 1}, kTopRight{1, 1};
inline constexpr Vec2 kMidLeft{0, 0.5F}, kCenter{0.5F, 0.5F}, kMidRight{1, 0.5F};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5F, 0}, kBottomRight{1, 0};

/// The widget's own `point` lies `offset` from the same point of its parent: At(kTopRight, {-40, -40}, {126, 126}).
inline Place At(Vec2 point, Vec2 offset, Vec2 size) { return {point, point, point, offset, size}; }
/// The widget's centre lies `offset` from that point of its parent, so it grows and turns about its middle.
inline Place Around(Vec2 point, Vec2 offset, Vec2 size) { return {point, point, kCenter, offset, size}; }
inline Place Centered(Vec2 size, Vec2 offset = {0, 0}) { return Around(kCenter, offset, size); }
/// For a child of a row, column or grid.
inline Place Sized(float width, float height) { return Centered({width, height}); }

/// The whole parent less these margins.
inline Place Inset(float left, float top, float right, float bottom) {
    return {{0, 0}, {1, 1}, kCenter, {(left - right) / 2, (bottom - top) / 2}, {-left - right, -top - bottom}};
}
inline Place Fill(float margin = 0) { return Inset(margin, margin, margin, margin); }
/// The parent's whole width less the side margins, this far from its top or bottom.
inline Place TopBand(float fromTop, float height, float sides = 0) {
    return {{0, 1}, {1, 1}, kTop, {0, -fromTop}, {-2 * sides, height}};
}
inline Place BottomBand(float fromBottom, float height, float sides = 0) {
    return {{0, 0}, {1, 0}, kBottom, {0, fromBottom}, {-2 * sides, height}};
}
/// The parent's whole height less the end margins, this far from its left or right.
inline Place LeftBand(float fromLeft, float width, float ends = 0) {
    return {{0, 0}, {0, 1}, kMidLeft, {fromLeft, 0}, {width, -2 * ends}};
}
inline Place RightBand(float fromRight, float width, float ends = 0) {
    return {{1, 0}, {1, 1}, kMidRight, {-fromRight, 0}, {width, -2 * ends}};
}

/// Builders take any object or component, by reference or by pointer, as the parent.
struct Parent {
    Parent(GameObject& parent) : object(parent) {}
    Parent(GameObject* parent) : object(*parent) {}
    Parent(const Component& parent) : object(*parent.gameObject) {}
    Parent(const Component* parent) : object(*parent->gameObject) {}
    GameObject* operator->() const { return &object; }

    GameObject& object;
};

}  // namespace game::content::ui
