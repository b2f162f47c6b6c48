#pragma once

#include <string_view>

#include "app/Prelude.h"

namespace engine {
class Animator;
class SkinnedMeshRenderer;
}  // namespace engine

namespace game::content {

/// A character to look at: feet at its object's origin, facing +z, about 2 tall with the hat. It idles in real time.
/// On the trigger "CharacterSwitched" it greets the player in the manner of the character "CharacterIndex".
struct CharacterDisplay {
    GameObject* object = nullptr;
    SkinnedMeshRenderer* skinnedMesh = nullptr;
    GameObject* cigar = nullptr;
    Animator* animator = nullptr;
    /// In the right fist, with +z along the barrel: the parent of whatever gun it shows.
    GameObject* gunHolder = nullptr;
};

/// It shows the first character until its mesh is changed, and holds the gun template of that name, if any.
CharacterDisplay AddCharacterDisplay(GameObject& parent, std::string_view gunTemplate = "gun/revolver");

}  // namespace game::content
