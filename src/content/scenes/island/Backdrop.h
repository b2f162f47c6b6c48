#pragma once

#include "app/Prelude.h"

namespace game::content {

/// An islet of seven tiles at sundown, with its own light and sea, to be seen from -z. The fire is at the origin,
/// and the ground in front of it is clear.
void AddCampBackdrop(GameObject& parent);

}  // namespace game::content
