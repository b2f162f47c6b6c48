#pragma once

namespace game::content {

/// Physics layers that no rule names; the others are in app/frame/Constants.h.
namespace layers {
inline constexpr int kProjectile = 10;    // trigger: wood, rock, ground, enemy bodies
inline constexpr int kThrownShot = 13;    // trigger: the same and the player (enemy shots, the boomerang)
inline constexpr int kPlayerSensor = 14;  // trigger: the player (chests, pickups, totems, smash line, frost zone)
inline constexpr int kEnemySensor = 15;   // trigger: enemies' root capsules (orbs, frost footprints)
inline constexpr int kFadeBox = 16;       // trigger: the player's probe
inline constexpr int kCoast = 17;         // solid: blocks the player only
inline constexpr int kDynamite = 18;      // body: lands on ground, wood and rock
inline constexpr int kPlayerProbe = 21;   // noticed by the fade boxes
inline constexpr int kProp = 22;          // solid: blocks the player, ragdolls and dynamite; shots pass
// Nothing: only lookups that ask every layer find it. The harvest tool's lookup finds the node through it; the tile
// unlocking's lookup finds no tile there and passes it by.
inline constexpr int kHiddenGround = 26;
}  // namespace layers

/// Fills the physics matrix. Layer 0 touches nothing, though rays and queries still find it.
void SetUpLayers();

}  // namespace game::content
