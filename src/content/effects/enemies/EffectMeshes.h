#pragma once

#include "content/models/MeshKit.h"

namespace game::content {

/// A leaning cluster of points, one unit tall and white, for a particle or a material to tint.
const Mesh* SpikeClusterMesh();
/// A ring of glowing ice that closes round a chest.
const Mesh* IceShellMesh();
/// The crystals of a frost zone of that radius.
const Mesh* FrostFieldMesh(float radius);
const Mesh* BoneMesh();
const Mesh* SlowArrowsMesh();

}  // namespace game::content
