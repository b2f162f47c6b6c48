#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// The root of a tree of graphics, which are drawn in hierarchy order. A canvas under another is drawn on its own,
/// but for a world canvas under a screen canvas: that is drawn in its place among the screen canvas's graphics, over
/// those before it and under those after it, for world-space things that must read over some of the screen. (Its
/// depth-tested graphics are still drawn with the scene.)
///
/// A screen canvas stands unscaled at the world's origin and covers the window, so the position of anything on it is
/// in canvas units from the centre of the screen. It is never smaller than 1920 by 1080: wider screens add width
/// (2400 at 20:9) and squarer ones height (1440 at 4:3).
/// A world canvas is placed and scaled like any object, is seen through the scene's camera and takes no pointers.
class Canvas : public UiComponent {
public:
    enum class Space { Screen, World };
    static constexpr Vec2 kReferenceSize{1920, 1080};

    explicit Canvas(Space canvasSpace = Space::Screen, int drawOrder = 0) : space(canvasSpace), order(drawOrder) {}

    const Space space;
    /// Higher is drawn later; every screen canvas is drawn over every world canvas that lies in none.
    const int order;

    /// Of every screen canvas.
    static Vec2 ScreenSize();
    static float PixelsPerUnit();
    /// Pixels count from the bottom left of the window.
    static Vec2 ScreenToCanvas(Vec2 pixels);
    static Vec2 CanvasToScreen(Vec2 point);
    /// The pixel at the middle of an object on a screen canvas.
    static Vec2 ScreenPointOf(const GameObject& object);

    void OnEnable() override;
    void OnDisable() override;
};

/// Fades, disables or lets pointers through everything under it. At alpha 0 it costs nothing and takes no pointers.
class CanvasGroup : public UiComponent {
public:
    explicit CanvasGroup(float startAlpha = 1) : alpha(startAlpha) {}

    float alpha;
    bool interactable = true;
    bool blocksPointer = true;

    void OnEnable() override { Rect().parts.group = this; }
    void OnDisable() override { Rect().parts.group = nullptr; }
};

/// The running canvases and their pending layout work.
class Canvases : public System {
public:
    Canvases();

    /// World canvases first, then by order.
    const std::vector<Canvas*>& InDrawOrder() const { return canvases; }
    /// Lays out, before this frame is drawn, whatever depends on the rectangle's size or content.
    void MarkLayoutDirty(RectTransform& rect);
    void FollowScreen();

private:
    friend class Canvas;
    void Update();

    std::vector<Canvas*> canvases;
    std::vector<Ref<RectTransform>> dirty;
};

}  // namespace engine
