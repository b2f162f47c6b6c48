#pragma once

#include <string>
#include <vector>

#include "app/camera/CameraRigManager.h"
#include "app/run/Game.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Ui.h"

namespace game {

/// What one thing covers on the screen, in canvas units from the screen's middle.
struct ScreenBox {
    std::string name;
    Bounds2 bounds;

    bool Overlaps(const ScreenBox& other) const {
        const Bounds2& a = bounds;
        const Bounds2& b = other.bounds;
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    }
};

inline std::ostream& operator<<(std::ostream& out, const ScreenBox& box) {
    return out << box.name
               << fmt::format(" ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", box.bounds.min.x, box.bounds.min.y,
                              box.bounds.max.x, box.bounds.max.y);
}

/// Where the run's camera shows a point of the world.
inline Vec2 SeenAt(Vec3 world) {
    const Camera& camera = *Game::Current()->CameraRigManager->Camera;
    return Canvas::ScreenToCanvas(Vec2(camera.WorldToScreenPoint(world)));
}

inline Bounds2 Enclosing(const std::vector<Vec2>& points) {
    Bounds2 box{points.front(), points.front()};
    for (const Vec2& point : points) box = {glm::min(box.min, point), glm::max(box.max, point)};
    return box;
}

/// A rectangle of a world canvas, as the run's camera shows it.
inline Bounds2 SeenBounds(const RectTransform& rect) {
    const Bounds2 local = rect.LocalBounds();
    std::vector<Vec2> corners;
    for (const Vec2& corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
        corners.push_back(SeenAt(rect.gameObject->TransformPoint({local.At(corner), 0})));
    }
    return Enclosing(corners);
}

/// A decal on the ground, as the run's camera shows it.
inline Bounds2 SeenBounds(const Decal& decal) {
    const float radius = decal.size.x * decal.gameObject->WorldScale().x / 2;
    std::vector<Vec2> rim;
    for (int turn = 0; turn < 360; turn += 10)
        rim.push_back(SeenAt(decal.Position() + Yaw(float(turn)) * kForward * radius));
    return Enclosing(rim);
}

/// The rectangle of every graphic under the object that is drawn, faded by its groups as the painter does.
/// `onWorldCanvas` says whether they are seen through the run's camera.
inline void AddDrawn(const GameObject& object, bool onWorldCanvas, std::vector<ScreenBox>& boxes, float alpha = 1) {
    constexpr float kUnseen = 0.01F;
    if (const RectTransform* rect = RectTransform::Of(object)) {
        if (rect->parts.group) alpha *= Clamp01(rect->parts.group->alpha);
        if (alpha < kUnseen) return;
        const Graphic* graphic = rect->parts.graphic;
        if (graphic && graphic->color.a * graphic->tint.a > kUnseen) {
            const std::string name = object.Parent() ? object.Parent()->name + "/" + object.name : object.name;
            boxes.push_back({name, onWorldCanvas ? SeenBounds(*rect) : rect->WorldBounds()});
        }
    }
    for (const GameObject* child : object.Children()) {
        if (child->ActiveSelf()) AddDrawn(*child, onWorldCanvas, boxes, alpha);
    }
}

}  // namespace game
