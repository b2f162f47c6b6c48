#pragma once

#include "content/widgets/Place.h"

namespace game {
class CharacterModelSetter;
class GunModelSetter;
}  // namespace game

// The live models of the menus, each in a picture of its own.
namespace game::content::menus {

/// A character on a little tile that turns to and fro.
CharacterModelSetter& CharacterShowcase(ui::Parent parent, const ui::Place& place);
/// A character in its camp, for a wide picture.
CharacterModelSetter& CampShowcase(ui::Parent parent, const ui::Place& place);
/// A gun turning over a tree stump.
GunModelSetter& GunShowcase(ui::Parent parent, const ui::Place& place);

}  // namespace game::content::menus
