#pragma once

#include "app/Prelude.h"

namespace game::content {

/// The object that outlives the scenes, with its curtain, input and services.
void BuildApp(GameObject& root);
void BuildIntroScene(GameObject& root);
void BuildMenuScene(GameObject& root);
void BuildGameScene(GameObject& root);

}  // namespace game::content
