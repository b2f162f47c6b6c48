#pragma once

#include "app/data/Enums.h"
#include "content/models/MeshKit.h"
#include "content/models/humanoid/Skeleton.h"

namespace game::content {

/// Each kind has one bright colour, shared by its eyes and its attack.
namespace enemy_colors {
inline constexpr Color kShamblerSkin = Color::Hex(0xB2EA94);
inline constexpr Color kShamblerShirt = Color::Hex(0xB8763F);
inline constexpr Color kShamblerEyes = Color::Hex(0xFFEB4D);
inline constexpr Color kHealerLight = Color::Hex(0x5CFF9A);
inline constexpr Color kThrowerLight = Color::Hex(0xFF5CE8);
inline constexpr Color kSmasherLight = Color::Hex(0xFF3B24);
inline constexpr Color kExploderLight = Color::Hex(0xFFD23E);
inline constexpr Color kCrawlerLight = Color::Hex(0x5FD4FF);
}  // namespace enemy_colors

inline constexpr int kShamblerWoundStates = 3;

Proportions ProportionsOf(EnemyKind kind);
/// Only the shambler shows wounds.
const Mesh* EnemyMesh(EnemyKind kind, int wounds = 0);
void RegisterEnemyMeshes();

}  // namespace game::content
