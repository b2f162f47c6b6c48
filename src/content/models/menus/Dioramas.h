#pragma once

#include "content/models/MeshKit.h"

// What the models of the menus stand on. The ground lies at y = 0, and each is seen from +z.
namespace game::content {

inline constexpr Vec3 kCampFirePlace{-1.25F, 0, 1.1F};

const Mesh* PlinthMesh();
const Mesh* StumpPlinthMesh();
/// Three tiles with a tent, pines and the stones and logs of a fire.
const Mesh* CampMesh();
/// Three-fold, so that a third of a turn loops.
const Mesh* CampFlameMesh();

}  // namespace game::content
