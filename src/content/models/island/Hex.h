#pragma once

#include <vector>

#include "app/Prelude.h"

// The measures of the island. A tile's flat sides face ±z, and its top lies at y = 0.
namespace game::content::hex {

inline constexpr int kGridSize = 11;
inline constexpr int kRings = kGridSize / 2;
inline constexpr int kCellCount = 1 + 3 * kRings * (kRings + 1);
inline constexpr float kTileSize = 8;
/// From the middle to a side, and to a corner.
inline constexpr float kApothem = kTileSize / 2;
inline constexpr float kRadius = kApothem / 0.8660254F;
inline constexpr float kDepth = 2.4F;
inline constexpr float kSeaLevel = -1.8F;
inline constexpr float kCoverTop = 0.3F;

/// `degrees` turn from +z towards +x.
inline Vec3 Polar(float degrees, float radius, float y = 0) { return Yaw(degrees) * Vec3{0, y, radius}; }
inline Vec3 Corner(int index, float radius = kRadius, float y = 0) { return Polar(30 + 60 * float(index), radius, y); }
/// The middle of the neighbouring cell: 0 is +z, and each step turns 60 degrees.
inline Vec3 Step(int direction) { return Polar(60 * float(direction), kTileSize); }

/// How far the point lies inside the tile at the origin; negative outside.
inline float Inset(Vec3 point) {
    const float x = std::abs(point.x);
    const float z = std::abs(point.z);
    return kApothem - std::max(z, 0.8660254F * x + 0.5F * z);
}

/// The cells at exactly that many steps from the middle.
inline std::vector<Vec3> Ring(int steps) {
    std::vector<Vec3> cells;
    for (int side = 0; side < 6; ++side) {
        for (int i = 0; i < steps; ++i) cells.push_back(Step(side) * float(steps) + Step(side + 2) * float(i));
    }
    return cells;
}

}  // namespace game::content::hex
