#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "app/Prelude.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace game::Extensions {

/// Lays the rectangle out now instead of at the end of the frame.
void RebuildLayout(RectTransform& rect);

inline Vec3 GetPositionOffset(const GameObject& object, float offsetX, float offsetY, float offsetZ) {
    return object.Position() + Vec3{offsetX, offsetY, offsetZ};
}

/// Where the camera sees the point, on a canvas whose centre is (0, 0).
Vec2 WorldToCanvas(const RectTransform& canvas, Vec3 worldPosition, const Camera& camera);

void SetLayerRecursively(GameObject& object, int layer);
void ResetLocal(GameObject& object);
// Each replaces one coordinate of the local or the world position.
void SetXPosition(GameObject& object, float value, bool local);
void SetYPosition(GameObject& object, float value, bool local);
void SetZPosition(GameObject& object, float value, bool local);

/// Any text contains the empty one.
bool ContainsNoCase(std::string_view text, std::string_view value);

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

template <class T>
void Shuffle(std::vector<T>& list) {
    const int count = int(list.size());
    for (int i = 0; i < count; ++i) std::swap(list[i], list[Random::Range(i, count)]);
}

}  // namespace game::Extensions
