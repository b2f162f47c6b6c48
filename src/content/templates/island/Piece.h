#pragma once

#include "content/models/island/GroundMeshes.h"
#include "content/models/island/NodeMeshes.h"

namespace game {
class MapChunk;
class StoneResourceBehaviour;
class UnlockableChunk;
class WoodResourceBehaviour;
}  // namespace game

namespace game::content {

/// One tile of a piece that is being laid out. Places are in the tile's own space, on the ground.
///
/// The character works up to 2.1 from a node's middle, with its collisions off. So where a neighbour may be
/// covered, nodes and loot spots keep that far from the side, and all keep 2.8 from each other.
class Tile {
public:
    Tile(UnlockableChunk& built, RandomStream& looks) : chunk(&built), random(&looks) {}

    WoodResourceBehaviour& Tree(TreeKind kind, Vec3 at) const;
    StoneResourceBehaviour& Rock(Vec3 at) const;
    /// Where a chest or a scrap pile may appear.
    void LootSpot(Vec3 at) const;

    /// An empty part of the tile's content.
    GameObject& Add(const char* name, Vec3 at = kZero, float yaw = 0) const;
    GameObject& Model(const Mesh* mesh, Vec3 at = kZero, float yaw = 0) const;

private:
    UnlockableChunk* chunk;
    RandomStream* random;
};

/// A map piece that is being laid out: an inactive child of the holder.
class Piece {
public:
    /// The seed decides the turn and the size of its trees and rocks.
    Piece(GameObject& holder, std::string name, uint64_t seed);

    /// `cell` is a sum of hex::Step, and `turns` counts sixths of a turn.
    Tile AddTile(Ground ground, Vec3 cell = kZero, int turns = 0);

    MapChunk& chunk;
    RandomStream random;
};

// Obstacles in a model's own space, for the character, the enemies' paths and, when tall, shots.
void AddPost(GameObject& model, Vec3 at, float radius, float height);
void AddBlock(GameObject& model, Vec3 at, Vec3 size);
/// Makes everything under the object see-through while this box hides the character.
void FadeWhenInTheWay(GameObject& model, Vec3 size);

}  // namespace game::content
