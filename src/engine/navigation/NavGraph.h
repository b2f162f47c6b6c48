#pragma once

#include <optional>

#include "engine/core/Component.h"

namespace engine {

/// The scene's one path graph, built from NavFootprints. It ends with this component.
class NavGraph : public Component {
public:
    /// Footprints under this object count even while hidden: the holder of the placed map pieces.
    GameObject* scanRoot = nullptr;

    /// Builds the whole graph anew.
    void Scan();
    /// Brings the axis-aligned box of that side up to date, at once. Does nothing before the first Scan.
    void Rescan(Vec3 center, float side);

    /// The closest place to stand within 2 units.
    std::optional<Vec3> NearestPoint(Vec3 point) const;
    bool CanWalk(Vec3 from, Vec3 to) const;

    void OnDestroy() override;
};

}  // namespace engine
