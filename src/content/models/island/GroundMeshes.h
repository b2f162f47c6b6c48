#pragma once

#include "content/models/MeshKit.h"

namespace game::content {

/// How a tile's slab is dressed. They are few, since each is a draw call.
enum class Ground {
    Meadow,  // clear on its -z side, to carry a tent or the like
    Flowers,
    Forest,
    Stony,
    Autumn,    // golden grass under fallen leaves
    Heath,     // cool moss and heather
    Trail,     // a path from side to side, along z
    TrailEnd,  // a path that comes in at -z and peters out
    Camp,      // the fire pit, in a clearing with paths to directions 0, 2 and 4
    Bare,      // dressed only round the edge, to carry a landmark
};

const Mesh* GroundMesh(Ground ground);
/// The slate over a locked tile. It is modelled pale, since the tile's tint darkens it.
const Mesh* CoverMesh();

}  // namespace game::content
