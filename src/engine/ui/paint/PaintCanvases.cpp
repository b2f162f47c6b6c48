/*
 * Walks the object trees of the canvases in draw order and has each visible graphic paint itself
 * into the brush. The walk carries a view, which maps world space to clip space, and an alpha that
 * shrinks with each group on the way down. Parents are painted before their children, so children
 * cover them. If the atlas overflows, the whole pass is repeated.
 */
#include "engine/ui/paint/PaintCanvases.h"

#include <optional>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/paint/Brush.h"

namespace engine {
namespace {

constexpr float kUnseenAlpha = 0.002F;
constexpr float kNearest = 0.2F;  // world units in front of the camera

struct View {
    const Canvas* canvas;
    Mat4 toClipSpace;
    /// Pixels to a unit, at distance 1.
    float zoom;
};

void PaintGraphic(Brush& brush, const View& view, const Graphic& graphic, float alpha) {
    const GameObject& object = *graphic.gameObject;
    const Vec3 scale = glm::abs(object.WorldScale());
    const Mat4 toClipSpace = view.toClipSpace * object.WorldMatrix();
    // The w of the object's origin stands for the whole graphic, both in this test and in the
    // scale passed to the brush.
    const float distance = toClipSpace[3].w;
    if (distance < kNearest || scale.x * scale.y == 0) return;
    const bool depthTested = view.canvas->space == Canvas::Space::World && graphic.depthTest != DepthTest::Always;
    // Pixels to a unit shrink with distance: zoom 1000, scale 0.01 and distance 5 give 2. The
    // larger scale decides, so that neither direction lacks detail.
    brush.Begin(view.zoom * std::max(scale.x, scale.y) / distance, graphic.tint.WithAlpha(graphic.tint.a * alpha),
                depthTested);
    graphic.Paint(brush);
    brush.End(toClipSpace);
}

/// The canvas whose tree holds this one, if any.
const Canvas* Enclosing(const Canvas& canvas) {
    // Starts at the parent, so a canvas never counts as its own enclosure.
    for (const GameObject* above = canvas.gameObject->Parent(); above; above = above->Parent()) {
        const RectTransform* rect = RectTransform::Of(*above);
        if (rect && rect->parts.canvas) return rect->parts.canvas;
    }
    return nullptr;
}

/// A world canvas in a screen canvas is drawn in its place there, so that what follows it on the screen covers it.
bool DrawnInPlace(const Canvas& canvas) {
    const Canvas* enclosing = Enclosing(canvas);
    return canvas.space == Canvas::Space::World && enclosing && enclosing->space == Canvas::Space::Screen;
}

struct Views {
    View screen;
    std::optional<View> world;  // none without a camera
};

void PaintCanvas(Brush& brush, const Views& views, const Canvas& canvas, float alpha);

void PaintTree(Brush& brush, const Views& views, const View& view, const GameObject& object, float alpha) {
    if (const RectTransform* rect = RectTransform::Of(object)) {
        const RectTransform::Parts& parts = rect->parts;
        if (parts.canvas && parts.canvas != view.canvas) {
            // The alpha gathered so far goes along, so groups around a world canvas on the screen
            // fade it too.
            if (DrawnInPlace(*parts.canvas)) PaintCanvas(brush, views, *parts.canvas, alpha);
            return;  // otherwise it is drawn on its own
        }
        if (parts.group) alpha *= Clamp01(parts.group->alpha);
        // Ends the walk for the whole subtree, as alpha can only shrink further down.
        if (alpha < kUnseenAlpha) return;
        if (parts.graphic) PaintGraphic(brush, view, *parts.graphic, alpha);
    }
    for (const GameObject* child : object.Children()) {
        if (child->ActiveSelf()) PaintTree(brush, views, view, *child, alpha);
    }
}

void PaintCanvas(Brush& brush, const Views& views, const Canvas& canvas, float alpha) {
    const bool world = canvas.space == Canvas::Space::World;
    if (world && !views.world) return;
    View view = world ? *views.world : views.screen;
    view.canvas = &canvas;
    PaintTree(brush, views, view, *canvas.gameObject, alpha);
}

void PaintOnce(Brush& brush) {
    const Vec2 units = Canvas::ScreenSize();
    // Maps canvas units around the middle of the screen to -1 to 1: at 1920 units across, x = 960
    // lands on 1.
    Views views{.screen = {nullptr, Compose(kZero, kNoRotation, {2.F / units, 0}), Canvas::PixelsPerUnit()}};
    if (const Camera* camera = Camera::Main()) {
        const Mat4 projection = camera->ProjectionMatrix();
        // Half the screen's height times the vertical projection factor: with a factor of 1 and
        // 1080 pixels, a unit at distance 1 covers 540.
        views.world = View{nullptr, projection * camera->ViewMatrix(), projection[1][1] * Use<Screen>().size.y / 2};
    }
    brush.Clear();
    for (const Canvas* canvas : Use<Canvases>().InDrawOrder()) {
        // Canvases drawn in place are reached through the screen canvas around them, and would
        // otherwise be painted twice.
        if (!DrawnInPlace(*canvas)) PaintCanvas(brush, views, *canvas, 1);
    }
}

}  // namespace

void PaintCanvases(Brush& brush) {
    PaintOnce(brush);
    if (!brush.atlas.Full()) return;
    // Clearing invalidates the coordinates already in the brush, so everything is painted again.
    // This happens once; what finds no room the second time stays out of the picture.
    brush.atlas.Clear();  // what earlier screens left in it makes room
    PaintOnce(brush);
}

}  // namespace engine
