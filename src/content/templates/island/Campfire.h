#pragma once

#include "app/Prelude.h"

namespace engine {
class Light;
}  // namespace engine

namespace game::content {

struct Fire {
    GameObject* flames;
    Light* light;
};

/// Only the look of the campfire: its flames and flickering light. The pit is part of Ground::Camp.
Fire AddFire(GameObject& parent);
/// The run's campfire, at the parent's origin.
void AddCampfire(GameObject& parent);

}  // namespace game::content
