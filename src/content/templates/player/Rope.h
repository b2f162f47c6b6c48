#pragma once

#include "app/Prelude.h"

namespace game {
class ResourceDropBehaviour;
}  // namespace game

namespace game::content {

/// Gives a drop the rope on which the character can drag it. The drop's object must have its rigid body.
void AddRope(ResourceDropBehaviour& drop);

}  // namespace game::content
