/*
 * Small helpers over scene objects, layout and text that keep no state of their own. The three
 * axis setters share SetCoordinate, which reads and writes the position in the same space, so the
 * other two coordinates stay as they were.
 */
#include "app/frame/Extensions.h"

#include <cctype>

#include "engine/render/Camera.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace game::Extensions {

namespace {

void SetCoordinate(GameObject& object, int axis, float value, bool local) {
    Vec3 position = local ? object.LocalPosition() : object.Position();
    position[axis] = value;
    local ? object.SetLocalPosition(position) : object.SetPosition(position);
}

}  // namespace

void RebuildLayout(RectTransform& rect) { engine::RebuildLayout(rect); }

Vec2 WorldToCanvas(const RectTransform& canvas, Vec3 worldPosition, const Camera& camera) {
    // Taking off one half moves the origin from the viewport's corner to its centre. A viewport x
    // of 0.75 on a canvas 1920 wide gives (0.75 - 0.5) * 1920 = 480.
    return (Vec2(camera.WorldToViewportPoint(worldPosition)) - 0.5F) * canvas.Size();
}

void SetLayerRecursively(GameObject& object, int layer) {
    object.layer = layer;
    for (GameObject* child : object.Children()) SetLayerRecursively(*child, layer);
}

void ResetLocal(GameObject& object) {
    object.SetLocalPose(kZero, kNoRotation);
    object.SetLocalScale(1);
}

void SetXPosition(GameObject& object, float value, bool local) { SetCoordinate(object, 0, value, local); }
void SetYPosition(GameObject& object, float value, bool local) { SetCoordinate(object, 1, value, local); }
void SetZPosition(GameObject& object, float value, bool local) { SetCoordinate(object, 2, value, local); }

bool ContainsNoCase(std::string_view text, std::string_view value) {
    // The parameter is unsigned because std::tolower is undefined for negative values other than
    // EOF, which a plain char above 127 may become.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    // An empty value needs its own test: the search would return an empty range for it, which
    // reads here as not found.
    return value.empty() || !std::ranges::search(text, value, {}, lower, lower).empty();
}

}  // namespace game::Extensions
