#pragma once

#include "content/widgets/Place.h"

namespace game {
class GamePrepareDialog;
}

// The parts of the pre-run screen. Each fills in its references on the dialog; the pages start hidden.
namespace game::content::menus {

void AddCharacterPage(ui::Parent parent, GamePrepareDialog& screen);
void AddGunPage(ui::Parent parent, GamePrepareDialog& screen);
void AddLockOverlay(ui::Parent parent, GamePrepareDialog& screen);
void AddChapterPage(ui::Parent parent, GamePrepareDialog& screen);
/// After the character and gun pages, whose choices it shows.
void AddMainPage(ui::Parent parent, GamePrepareDialog& screen);
void AddShopPage(ui::Parent parent, GamePrepareDialog& screen);
void AddUpgradeScreens(GameObject& canvas);

}  // namespace game::content::menus
