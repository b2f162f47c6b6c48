#pragma once

#include "engine/core/Component.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class Layout;
class SizeFitter;

/// An upright box, y up.
struct Bounds2 {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.F; }
    /// (0, 0) is the bottom left corner and (1, 1) the top right.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    Bounds2 Grown(float margin) const { return {min - margin, max + margin}; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

/// Where a rectangle lies in its parent. Anchors and pivot are fractions from the bottom left.
struct Placement2 {
    Vec2 anchorMin{0.5F, 0.5F};
    Vec2 anchorMax{0.5F, 0.5F};
    Vec2 pivot{0.5F, 0.5F};
    /// Of the pivot, from the anchors.
    Vec2 position{0, 0};
    /// Added to the span between the anchors; simply the size where they coincide.
    Vec2 size{100, 100};
};

/// The rectangle of an interface object. The object's position is the rectangle's pivot, so it may also be moved,
/// turned and scaled like any other object, and the anchored position follows.
class RectTransform final : public Component {
public:
    /// Null for an object without one. Much quicker than Get.
    static RectTransform* Of(const GameObject& object);

    void Place(const Placement2& placement);
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return place.pivot; }

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return place.size; }
    void SetSizeDelta(Vec2 sizeDelta);
    /// The real size, whatever the anchors.
    Vec2 Size() const { return size; }
    void SetSize(Vec2 realSize) { SetSizeDelta(place.size + (realSize - size)); }

    /// In the object's own space, where the pivot is the origin.
    Bounds2 LocalBounds() const { return {-place.pivot * size, (1.F - place.pivot) * size}; }
    /// The box round the scaled and turned rectangle; on a screen canvas, in canvas units from the screen's centre.
    Bounds2 WorldBounds() const;

    /// A row, column or grid leaves this rectangle alone.
    bool ignoreLayout = false;
    /// Above 0, its share of the room that is left along a row or column.
    float flex = 0;

    /// The running components beside it, so that drawing and hit tests need not search. They enter themselves.
    struct Parts {
        Canvas* canvas = nullptr;
        CanvasGroup* group = nullptr;
        Graphic* graphic = nullptr;
        Layout* layout = nullptr;
        SizeFitter* fitter = nullptr;
        int pointerHandlers = 0;
        bool layoutQueued = false;
    } parts;

    /// The nearest one above; plain objects in between are looked through.
    RectTransform* ParentRect() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Resolve(Vec2 anchoredPosition);
    static void ResolveChildren(const GameObject& object);

    Placement2 place;
    Vec2 size{100, 100};
    Vec2 origin{0, 0};   // the anchors' point in the parent's space
    Vec2 written{0, 0};  // the local position that place.position stands for
};

/// A component that needs a rectangle.
class UiComponent : public Component {
public:
    /// Adds one if the object has none.
    RectTransform& Rect() const;

private:
    mutable RectTransform* ownRect = nullptr;
};

}  // namespace engine
