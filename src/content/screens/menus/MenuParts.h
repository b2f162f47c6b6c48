#pragma once

#include "content/widgets/Buttons.h"

namespace game {
class InputManager;
class PadlockAnimation;
}  // namespace game

// Pieces that several of the menu screens are made of.
namespace game::content::menus {

InputManager& Actions();

/// An opaque night sky over a line of pines, lit from below by a fire out of sight.
void NightBackdrop(ui::Parent parent);
/// The middle of the screen at the size that every shape of screen has room for.
RectTransform& SafeFrame(ui::Parent parent, std::string name);
/// The title at the top of a full screen; an empty key leaves the text to the game.
Text& ScreenTitle(ui::Parent parent, std::string_view key);

struct Purse {
    Text* amount = nullptr;
    Image* coin = nullptr;
};
/// The saved coins, in the top right corner.
Purse AddPurse(ui::Parent parent);
/// A coin and an amount, centred together. Both are white, so that a refusal can turn them red.
Purse Price(ui::Parent parent, const ui::Place& place, float textSize);

/// The Back button in the bottom left corner, which the cancel action also works.
ui::ButtonParts<UIButton> BackButton(ui::Parent parent, std::string name);
/// A red wash over a button, clear until a refusal flashes it.
CanvasGroup& RefusalFlash(ui::Parent button);
/// A small amber pill that says "new".
GameObject& NewBadge(ui::Parent parent, const ui::Place& place);
/// A caption between two rules.
Text& SectionTitle(ui::Parent parent, std::string_view key, float fromTop, Color color = ui::kAmber);

enum class Opened { Stays, Vanishes };
/// A swaying padlock of that height, which springs open when told to.
PadlockAnimation& Padlock(ui::Parent parent, Vec2 anchor, Vec2 offset, float height, Opened opened);

}  // namespace game::content::menus
