/*
 * Keeps the running canvases in drawing order, converts between window pixels and canvas units,
 * and works through the queue of pending layouts. Canvases enter and leave the shared list as they
 * are enabled and disabled. MarkLayoutDirty queues the topmost rectangle whose arrangement a
 * change can affect, and Update, run in the layout stage, first fits screen canvases to the window
 * and then arranges what was queued.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/platform/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

// At least one pixel each way, so a window of no size cannot make the scale zero and the divisions
// by it fail.
Vec2 WindowSize() { return glm::max(Use<Screen>().size, Vec2{1, 1}); }

bool DrawnBefore(const Canvas* a, const Canvas* b) {
    return a->space != b->space ? a->space == Canvas::Space::World : a->order < b->order;
}

/// The running row, column or grid that places this rectangle.
RectTransform* Arranger(const RectTransform& rect) {
    const GameObject* parent = rect.gameObject->Parent();
    RectTransform* above = parent && !rect.ignoreLayout ? RectTransform::Of(*parent) : nullptr;
    return above && above->parts.layout ? above : nullptr;
}

}  // namespace

// The smaller ratio lets the whole reference area fit: a 960 by 1080 window gives 0.5 and 1, so
// 0.5, and a canvas of 1920 by 2160.
float Canvas::PixelsPerUnit() {
    const Vec2 ratio = WindowSize() / kReferenceSize;
    return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::ScreenSize() { return WindowSize() / PixelsPerUnit(); }
Vec2 Canvas::ScreenToCanvas(Vec2 pixels) { return (pixels - WindowSize() / 2.F) / PixelsPerUnit(); }
Vec2 Canvas::CanvasToScreen(Vec2 point) { return point * PixelsPerUnit() + WindowSize() / 2.F; }

Vec2 Canvas::ScreenPointOf(const GameObject& object) {
    const RectTransform* rect = RectTransform::Of(object);
    return CanvasToScreen(rect ? rect->WorldBounds().Center() : Vec2(object.Position()));
}

void Canvas::OnEnable() {
    Rect().parts.canvas = this;
    auto& all = Use<Canvases>().canvases;
    // Among canvases of equal order the new one goes last, so it is drawn over those enabled
    // before it.
    all.insert(std::upper_bound(all.begin(), all.end(), this, DrawnBefore), this);
    if (space == Space::World) return;
    Rect().SetSize(ScreenSize());
    Use<EventSystem>();
}

void Canvas::OnDisable() {
    Rect().parts.canvas = nullptr;
    std::erase(Use<Canvases>().canvases, this);
}

Canvases::Canvases() {
    RunAt(Stage::Layout, [this] { Update(); });
}

void Canvases::MarkLayoutDirty(RectTransform& rect) {
    // A change of size here can move siblings and resize the parent, so the climb goes on while a
    // running layout places the rectangle.
    RectTransform* top = &rect;
    while (RectTransform* above = Arranger(*top)) top = above;
    if (top->parts.layoutQueued || !(top->parts.layout || top->parts.fitter)) return;
    top->parts.layoutQueued = true;
    dirty.emplace_back(top);
}

void Canvases::FollowScreen() {
    const Vec2 size = Canvas::ScreenSize();
    for (const Canvas* canvas : canvases) {
        if (canvas->space == Canvas::Space::Screen) canvas->Rect().SetSizeDelta(size);
    }
}

void Canvases::Update() {
    FollowScreen();
    // Arranging may queue layouts that lie deeper. The flag stays up meanwhile, so nothing queues itself.
    for (size_t i = 0; i < dirty.size(); ++i) {  // NOLINT(modernize-loop-convert): the list grows
        RectTransform* rect = dirty[i];
        if (!rect) continue;
        // One that stopped running is skipped but still loses its flag, or it could not be queued
        // again once enabled.
        if (rect->Running()) Arrange(*rect);
        rect->parts.layoutQueued = false;
    }
    dirty.clear();
}

}  // namespace engine
