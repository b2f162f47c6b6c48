#pragma once

#include "content/widgets/Buttons.h"
#include "content/widgets/Prompts.h"

namespace game {
class GameObjectPool;
class InputManager;
}  // namespace game

// The pieces that the HUD's files build for each other.
namespace game::content {

/// World units to one unit of the world canvas: about the size that it has on a screen canvas, by day.
inline constexpr float kWorldUiScale = 0.014F;

inline ui::Place SkillsButtonPlace() { return ui::Around(ui::kTopRight, {-103, -259}, {126, 126}); }
const InputManager& Actions();
/// Leans a widget of the world canvas back by the cameras' pitch.
void FaceCameras(GameObject& object);
/// 0 for a point of the screen canvas that lies behind the HUD, rising to 1 where it is clear of it.
float ClearanceOfHud(Vec2 point);
/// A cream text with the outline that keeps it readable over the world.
Text& WorldText(ui::Parent parent, std::string_view text, const ui::Place& place, float size, Color color = ui::kCream);
/// A row on a dark pill that is as wide as its content.
LinearLayout& Pill(ui::Parent parent, const ui::Place& place);
/// A translated label for a pill.
Text& PillLabel(ui::Parent pill, std::string_view key, float widest, float size = ui::kSmallText);
/// A pill that says "hold this button to ...", with the button of the device in use.
LinearLayout& HoldHint(ui::Parent parent, std::string_view key, const ui::Place& place);

void AddClock(ui::Parent hud);
void AddBanners(GameObject& canvas);
void AddNightBonus(ui::Parent parent);
void AddWeaponRow(ui::Parent hud);
void AddTilePrompts(GameObjectPool& worldPool);
void AddShrineCards(GameObject& canvas);

}  // namespace game::content
