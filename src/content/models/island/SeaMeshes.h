#pragma once

#include "content/models/MeshKit.h"

// What surrounds an island whose cells reach `rings` steps from the middle.
namespace game::content {

/// Pale over the shallows, and deep blue out to the horizon.
const Mesh* SeaMesh(int rings);
/// The sand and the boulders at the foot of the cliffs.
const Mesh* ShoreMesh(int rings);
const Mesh* SurfMesh(int rings);

}  // namespace game::content
