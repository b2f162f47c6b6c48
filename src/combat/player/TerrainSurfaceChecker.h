#pragma once

#include <string>
#include <vector>

#include "app/Prelude.h"
#include "app/data/NamedEnum.h"

namespace game {

/// Each name is a parameter of the footstep sound.
NAMED_ENUM(SurfaceFootstep, Grass, Leaves, Mud, Sand, Gravel, WaterPuddle, WaterDeep, Snow, Blood, TileFloor, WoodFloor,
           Stone, Undefined)

/// Ground that is painted in layers. It reaches from its object's position along +x and +z.
/// The island is made of plain meshes and has none.
class Terrain : public Component {
public:
    Vec2 size{1, 1};
    std::vector<std::string> layerNames;
    /// Cells along each side.
    int alphaMapSize = 1;
    /// A weight for each layer of each cell, row by row along +z.
    std::vector<float> alphaMap;
};

/// Tells what a terrain is painted with.
class TerrainSurfaceChecker {
public:
    struct SurfaceStrength {
        SurfaceFootstep surface;
        float strength;
    };

    /// One entry for each layer whose name gives a surface away; any other is logged as an error.
    static std::vector<SurfaceStrength> GetSurface(Vec3 position, const Terrain& terrain);
};

}  // namespace game
