#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
    return ((LayerMask{1} << layers) | ...);
}

inline constexpr float kGravity = 9.81F;
inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

struct RayHit {
    Collider* collider = nullptr;
    Vec3 point = kZero;
    Vec3 normal = kUp;
    float distance = 0;
};

/// The layer matrix and the queries. Queries see every transform as it is now, and never allocate beyond the
/// buffer they are given, which they clear first.
class Physics {
public:
    /// Nothing blocks or triggers until it is named here. Both hold both ways; set them before making colliders.
    static void SetBlocking(int layer, LayerMask others);
    static void SetTriggering(int layer, LayerMask others);

    /// The nearest hit. A collider that the ray starts inside is ignored. The direction need not be of unit length.
    static std::optional<RayHit> Raycast(const Ray& ray, float length = kUnlimited, LayerMask layers = kAllLayers);
    /// Nearest first.
    static void RaycastAll(const Ray& ray, std::vector<RayHit>& hits, float length = kUnlimited,
                           LayerMask layers = kAllLayers);
    /// Solids and triggers alike, in the order they were enabled.
    static void OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& found, LayerMask layers = kAllLayers);
};

}  // namespace engine
