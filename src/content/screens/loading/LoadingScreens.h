#pragma once

#include "app/Prelude.h"

namespace game::content {

/// The inactive curtain, on a canvas above every scene's.
void AddLoadingCurtain(GameObject& parent);
/// The title against the night, which the curtain then takes over without a cut.
void AddIntroScreen(GameObject& parent);

}  // namespace game::content
