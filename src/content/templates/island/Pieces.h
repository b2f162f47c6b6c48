#pragma once

#include <vector>

#include "content/templates/island/Piece.h"

// Every piece that an island can be made of. Each function adds inactive children to the holder.
namespace game::content {

inline constexpr int kStartPieceTiles = 7;
/// The fewest tiles that the six mood pieces of an island can have between them.
inline constexpr int kFewestMoodTiles = 10;

MapChunk& AddTutorialPiece(GameObject& holder);
std::vector<MapChunk*> AddStartPieces(GameObject& holder);
void AddMoodPieces(GameObject& holder);
void AddFillerPieces(GameObject& holder);

/// What stands on a plain tile. The first four are stands of the TreeKind in the same place.
enum class Growth { Pines, Firs, Oaks, Birches, Rocks, Mixed, Sparse };
/// Nodes and a loot spot, each in a place where it can be worked from all sides.
void Plant(const Tile& tile, Growth growth, RandomStream& random);

/// The mill's tower with its sails turning; it faces the camera's left.
void BuildWindmill(GameObject& root);

}  // namespace game::content
