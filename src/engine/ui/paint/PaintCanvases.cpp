#include "engine/ui/paint/PaintCanvases.h"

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
    const float distance = toClipSpace[3].w;
    if (distance < kNearest || scale.x * scale.y == 0) return;
    const bool depthTested = view.canvas->space == Canvas::Space::World && graphic.depthTest != DepthTest::Always;
    brush.Begin(view.zoom * std::max(scale.x, scale.y) / distance, graphic.tint.WithAlpha(graphic.tint.a * alpha),
                depthTested);
    graphic.Paint(brush);
    brush.End(toClipSpace);
}

void PaintTree(Brush& brush, const View& view, const GameObject& object, float alpha) {
    if (const RectTransform* rect = RectTransform::Of(object)) {
        const RectTransform::Parts& parts = rect->parts;
        if (parts.group) alpha *= Clamp01(parts.group->alpha);
        if (alpha < kUnseenAlpha || (parts.canvas && parts.canvas != view.canvas)) return;
        if (parts.graphic) PaintGraphic(brush, view, *parts.graphic, alpha);
    }
    for (const GameObject* child : object.Children()) {
        if (child->ActiveSelf()) PaintTree(brush, view, *child, alpha);
    }
}

void PaintOnce(Brush& brush) {
    const Vec2 units = Canvas::ScreenSize();
    View screen{nullptr, Compose(kZero, kNoRotation, {2.F / units, 0}), Canvas::PixelsPerUnit()};
    View world{};
    const Camera* camera = Camera::Main();
    if (camera) {
        const Mat4 projection = camera->ProjectionMatrix();
        world = {nullptr, projection * camera->ViewMatrix(), projection[1][1] * Use<Screen>().size.y / 2};
    }
    brush.Clear();
    for (const Canvas* canvas : Use<Canvases>().InDrawOrder()) {
        if (canvas->space == Canvas::Space::World && !camera) continue;
        View& view = canvas->space == Canvas::Space::World ? world : screen;
        view.canvas = canvas;
        PaintTree(brush, view, *canvas->gameObject, 1);
    }
}

}  // namespace

void PaintCanvases(Brush& brush) {
    PaintOnce(brush);
    if (!brush.atlas.Full()) return;
    brush.atlas.Clear();  // what earlier screens left in it makes room
    PaintOnce(brush);
}

}  // namespace engine
