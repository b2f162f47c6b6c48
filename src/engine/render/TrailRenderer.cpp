#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {
constexpr float kSegments = 10;  // fewer than there is room for, so that the tail is never cut short
}

void TrailRenderer::OnEnable() {
    Drawable::OnEnable();
    Clear();
}

void TrailRenderer::Advance(float delta) {
    for (size_t i = 0; i < count; ++i) points[i].age += delta;
    // One point past the end is kept, for the tail to slide towards.
    while (count > 1 && points[count - 2].age >= seconds) --count;
    if (!emitting) return;

    // The first point rides on the object until it is far enough from the second to be left behind.
    if (count < 2 || points[1].age - points[0].age >= seconds / kSegments) {
        count = std::min(count + 1, points.size());
        std::copy_backward(points.begin(), points.begin() + count - 1, points.begin() + count);
    }
    points[0] = {Position(), 0};
}

}  // namespace engine
