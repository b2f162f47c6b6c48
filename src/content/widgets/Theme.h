#pragma once

#include "app/Prelude.h"

// The one look of the interface. Sizes are canvas units.
namespace game::content::ui {

inline constexpr Color kNight = Color::Hex(0x0C1122);
inline constexpr Color kNavy = Color::Hex(0x1A2238);
inline constexpr Color kSlate = Color::Hex(0x2B3759);
inline constexpr Color kSteel = Color::Hex(0x465785);
inline constexpr Color kCream = Color::Hex(0xF6EBD3);
inline constexpr Color kMuted = Color::Hex(0xA3AECB);
inline constexpr Color kAmber = Color::Hex(0xFFB238);
inline constexpr Color kEmber = Color::Hex(0xFF7A2F);
/// Text on amber.
inline constexpr Color kInk = Color::Hex(0x3A1F08);
inline constexpr Color kGood = Color::Hex(0x7ED957);
inline constexpr Color kBad = Color::Hex(0xF2564B);
inline constexpr Color kFrost = Color::Hex(0x7FD6FF);
inline constexpr Color kMystic = Color::Hex(0xB78CFF);

inline constexpr float kSmallText = 28;
inline constexpr float kBodyText = 34;
inline constexpr float kButtonText = 42;
inline constexpr float kHeadingText = 52;
inline constexpr float kTitleText = 76;

inline constexpr float kPanelRadius = 28;
inline constexpr float kControlRadius = 22;
/// The least that a thumb can hit.
inline constexpr float kTouchSize = 126;
/// Kept clear along the edges of the screen.
inline constexpr float kScreenMargin = 40;

/// Draw orders of the screen canvases.
inline constexpr int kJoystickOrder = -10;
inline constexpr int kSceneOrder = 0;
inline constexpr int kCurtainOrder = 100;

}  // namespace game::content::ui
