#pragma once

#include "app/Prelude.h"

// Each adds closed dialogs to a scene's canvas, over those that are already there.
namespace game::content {

void AddHomeScreen(GameObject& canvas);
/// The pre-run screen and the two upgrade screens.
void AddPreRunScreens(GameObject& canvas);
void AddEndScreen(GameObject& canvas);
/// With the handler of the run's keys.
void AddPauseMenu(GameObject& canvas);
/// Add it last: any screen may ask.
void AddQuestion(GameObject& canvas);

}  // namespace game::content
