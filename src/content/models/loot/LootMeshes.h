#pragma once

#include "content/models/MeshKit.h"

namespace game::content {

// Drops and coins are centred on the origin.
const Mesh* LogDropMesh();
inline constexpr int kStoneDropShapes = 2;
const Mesh* StoneDropMesh(int shape);
const Mesh* ScrapDropMesh();
const Mesh* GoldBarMesh();
const Mesh* CoinMesh();
const Mesh* PouchMesh();
const Mesh* HeartMesh();
const Mesh* SkullTrapMesh();

/// The chest opens towards +z; the lid's origin is its hinge.
const Mesh* ChestBodyMesh();
const Mesh* ChestLidMesh();
inline constexpr Vec3 kChestHinge{0, 0.62F, -0.42F};

enum class ShrineKind { Damage, Fire, Frost, Mystic };
Color ShrineColor(ShrineKind kind);
const Mesh* ShrineMesh(ShrineKind kind);
/// The sign that floats over the shrine.
const Mesh* ShrineEmblemMesh(ShrineKind kind);

}  // namespace game::content
