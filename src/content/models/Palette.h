/*
 * Names the colours that the model builders share, as compile-time constants, so that a material
 * looks the same wherever it is used and can be changed in one place. The builders also blend
 * these values, so a change can show up beyond the parts painted directly with it.
 */
#pragma once

#include "app/Prelude.h"

/// The colours of the world: a warm toy island against a cold night.
namespace game::content::palette {

// Each value holds red, green and blue, two hex digits apiece. There is no digit pair for glow,
// which Part::Glow sets separately for each vertex.
inline constexpr Color kGrass = Color::Hex(0x7DB84F);
inline constexpr Color kGrassDark = Color::Hex(0x5E9E45);
inline constexpr Color kGrassLight = Color::Hex(0x9BCB5E);
inline constexpr Color kEarth = Color::Hex(0x8A5A3B);
inline constexpr Color kEarthDark = Color::Hex(0x64402C);
inline constexpr Color kSand = Color::Hex(0xD9BE85);
inline constexpr Color kPine = Color::Hex(0x2F7046);
inline constexpr Color kLeaf = Color::Hex(0x4F9A48);
inline constexpr Color kRock = Color::Hex(0x9AA3AD);
inline constexpr Color kRockDark = Color::Hex(0x6B7482);
inline constexpr Color kSlate = Color::Hex(0x39425A);
inline constexpr Color kSea = Color::Hex(0x2E8CA8);
inline constexpr Color kFoam = Color::Hex(0xDDF3F2);
inline constexpr Color kNight = Color::Hex(0x1B2547);

// Also the default hair colour in FaceLook and the body of the cigar.
inline constexpr Color kBark = Color::Hex(0x6E4630);
// Tool shafts fade from this to kWoodLight and end in a kWoodDark cap, so the three need to stay
// distinguishable.
inline constexpr Color kWood = Color::Hex(0xA9713F);
inline constexpr Color kWoodLight = Color::Hex(0xE0B474);
inline constexpr Color kWoodDark = Color::Hex(0x553423);
inline constexpr Color kLeather = Color::Hex(0x7C4A2D);
inline constexpr Color kRope = Color::Hex(0xD2B078);
inline constexpr Color kIron = Color::Hex(0x4A515E);
inline constexpr Color kSteel = Color::Hex(0xB9C4D0);
inline constexpr Color kRust = Color::Hex(0xB0562F);
inline constexpr Color kBrass = Color::Hex(0xD6A23E);
inline constexpr Color kGold = Color::Hex(0xFFC93C);
inline constexpr Color kBone = Color::Hex(0xEDE3C8);
inline constexpr Color kCharcoal = Color::Hex(0x25242B);
inline constexpr Color kCream = Color::Hex(0xF6EBD3);
// CharacterKit::Face mixes this into the skin for the nose and the blush, so a change here tints
// faces too.
inline constexpr Color kRed = Color::Hex(0xD5423A);
// The default in FaceLook, for faces that set no skin of their own.
inline constexpr Color kSkin = Color::Hex(0xF0B98D);
inline constexpr Color kZombie = Color::Hex(0x8FB573);

inline constexpr Color kFire = Color::Hex(0xFF9A3C);
inline constexpr Color kFlame = Color::Hex(0xFFDD66);
inline constexpr Color kEmber = Color::Hex(0xE8451E);
inline constexpr Color kSmoke = Color::Hex(0x77747C);
inline constexpr Color kDust = Color::Hex(0xD8C9A8);
inline constexpr Color kBlood = Color::Hex(0xB3242E);
inline constexpr Color kFrost = Color::Hex(0x9FE3FF);
inline constexpr Color kSoul = Color::Hex(0x7FF0E0);
inline constexpr Color kMystic = Color::Hex(0xB57BFF);
inline constexpr Color kHeal = Color::Hex(0x7DF08A);
inline constexpr Color kDanger = Color::Hex(0xFF4A3A);

}  // namespace game::content::palette
