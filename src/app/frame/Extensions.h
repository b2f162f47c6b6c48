#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "app/Prelude.h"

namespace engine {
class RectTransform;
}

namespace game::Extensions {

/// Lays the rectangle out now instead of at the end of the frame.
void RebuildLayout(RectTransform& rect);

inline Vec3 GetPositionOffset(const GameObject& object, float offsetX, float offsetY, float offsetZ) {
    return object.Position() + Vec3{offsetX, offsetY, offsetZ};
}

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
