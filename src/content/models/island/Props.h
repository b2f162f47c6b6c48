#pragma once

#include "content/models/MeshKit.h"

/// Small things that larger models are dressed with. Each stands at the origin and is returned as one part.
namespace game::content::props {

using Part = MeshKit::Part;

inline constexpr Color kDirt = Color::Hex(0xC9A46A);
inline constexpr Color kMoss = Color::Hex(0x6FA64C);
inline constexpr Color kStraw = Color::Hex(0xEBC558);
inline constexpr Color kLamplight = Color::Hex(0xFFD27A);

Part Tuft(MeshKit& kit, Color color, float height = 0.4F);
Part Flower(MeshKit& kit, Color petals);
Part Pebble(MeshKit& kit, float radius, Color color);
Part Mushroom(MeshKit& kit, float size, Color cap);
Part Bush(MeshKit& kit, float radius, Color color);
/// A flat, uneven blot, to be lifted just off the ground.
Part Patch(MeshKit& kit, float radius, Color color, int sides = 9);

/// Lies along z, with pale cut ends.
Part Log(MeshKit& kit, float radius, float length);
Part Crate(MeshKit& kit, float size);
Part Barrel(MeshKit& kit);
/// A post with a lit lantern hanging on its +z side.
Part LanternPost(MeshKit& kit);
/// Posts and two rails between two points on the ground.
Part Fence(MeshKit& kit, Vec3 from, Vec3 to, Color color);
/// Its axle lies along x.
Part Wheel(MeshKit& kit, float radius, Color color);

}  // namespace game::content::props
