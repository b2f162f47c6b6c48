#pragma once

#include "content/models/MeshKit.h"

// The large models of the mood pieces. Each fits one tile and looks right from every side, since pieces are turned.
namespace game::content {

// Farmland.
const Mesh* WindmillMesh();
/// They turn about z.
const Mesh* WindmillSailsMesh();
inline constexpr Vec3 kWindmillHub{0, 4.5F, 1.55F};
const Mesh* WheatFieldMesh();
const Mesh* PumpkinPatchMesh();
const Mesh* CabinMesh();
inline constexpr Vec3 kCabinChimneyTop{0.9F, 3.7F, -0.7F};

// Wild places.
const Mesh* BigTrunkMesh();
const Mesh* BigCrownMesh();
/// What is left in sight while the big tree hides.
const Mesh* BigStumpMesh();
const Mesh* PondMesh();
const Mesh* ToadstoolsMesh();
/// The tall ones: place, and the stalk's radius in w.
inline constexpr Vec4 kToadstools[] = {{-1.1F, 0, 0.9F, 0.42F}, {1.5F, 0, 1.3F, 0.3F}, {-2, 0, -1.3F, 0.24F}};

// Stonework.
const Mesh* GraveyardMesh();
const Mesh* CryptMesh();
const Mesh* RuinedTempleMesh();
inline constexpr int kTempleColumns = 6;
inline constexpr float kTempleRadius = 2.7F;
const Mesh* RuinedTowerMesh();
const Mesh* QuarryMesh();
const Mesh* StoneCircleMesh();
inline constexpr int kStandingStones = 5;
inline constexpr float kStoneCircleRadius = 2.7F;

}  // namespace game::content
