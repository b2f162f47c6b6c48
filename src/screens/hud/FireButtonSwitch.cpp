/*
 * Polls the setting and the cycle every frame, so it needs a current game; a negative DayIndex
 * keeps the button hidden.
 */
#include "screens/hud/FireButtonSwitch.h"

#include "app/frame/App.h"
#include "app/run/Game.h"
#include "world/daynight/DayNightManager.h"

namespace game {

void FireButtonSwitch::OnFrame() {
    const DayNightManager& cycle = *Game::Current()->dayNightManager;
    button->SetActive(App::settingsSaveData.autoShot == 0 && !cycle.IsDay && cycle.DayIndex >= 0);
}

}  // namespace game
