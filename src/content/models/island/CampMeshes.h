#pragma once

#include "content/models/MeshKit.h"

// The things round the campfire. Each faces +z.
namespace game::content {

/// The ring of stones and the burning logs, which are drawn as part of the camp's ground.
void LayFirePit(MeshKit& kit);
const Mesh* FlameMesh();
/// Log seats and a lantern, laid out between the paths of the camp's ground.
const Mesh* CampSeatsMesh();
/// About 2.6 by 2.8, with its stores beside it.
const Mesh* TentMesh();
/// About 1.9 by 3.2.
const Mesh* WagonMesh();
/// About 1 in radius.
const Mesh* WellMesh();

}  // namespace game::content
