#pragma once

#include "content/models/island/NodeMeshes.h"

namespace game {
class StoneResourceBehaviour;
class WoodResourceBehaviour;
}  // namespace game

namespace game::content {

inline constexpr float kTrunkRadius = 0.35F;
inline constexpr float kRockRadius = 0.7F;

// Each makes a node of the object that it is given.
WoodResourceBehaviour& BuildTree(GameObject& root, TreeKind kind, float size);
StoneResourceBehaviour& BuildRock(GameObject& root);
void BuildScrapPile(GameObject& root);

}  // namespace game::content
