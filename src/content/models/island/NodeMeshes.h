#pragma once

#include "content/models/MeshKit.h"

namespace game::content {

enum class TreeKind { Pine, Fir, Oak, Birch };

inline constexpr int kRockStates = 5;
inline constexpr int kScrapStates = 4;

const Mesh* TreeMesh(TreeKind kind);
const Mesh* StumpMesh();
/// State 0 is the rubble, and the last the intact rock.
const Mesh* RockMesh(int state = kRockStates - 1);
const Mesh* ScrapMesh(int state = kScrapStates - 1);

}  // namespace game::content
