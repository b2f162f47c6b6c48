#include "content/models/island/CampMeshes.h"
#include "content/models/island/Hex.h"
#include "content/templates/island/Campfire.h"
#include "content/templates/island/Pieces.h"
#include "world/map/MapChunk.h"
#include "world/resources/StoneResourceBehaviour.h"
#include "world/resources/WoodResourceBehaviour.h"

namespace game::content {
namespace {

/// The camp and its six neighbours, each turned so that its -z faces the fire. Paths lead into the even ones.
std::vector<Tile> LayCamp(Piece& piece, std::array<Ground, 3> between) {
    piece.chunk.unlockedByDefault = true;
    AddCampfire(*piece.chunk.gameObject);
    const Tile camp = piece.AddTile(Ground::Camp);
    camp.Model(CampSeatsMesh());
    camp.LootSpot({0, 0, 2.5F});
    std::vector<Tile> ring;
    for (int side = 0; side < 6; ++side) {
        ring.push_back(piece.AddTile(side % 2 == 0 ? Ground::TrailEnd : between[side / 2], hex::Step(side), side));
        ring.back().LootSpot({0, 0, 3});
    }
    return ring;
}

// Places on a tile beside the camp, which leave the ground round the fire open to fight on.
constexpr Vec3 kNearLeft{-1.9F, 0, -2.3F};
constexpr Vec3 kNearRight{2, 0, -2.1F};
constexpr Vec3 kFarLeft{-1.6F, 0, 1};
constexpr Vec3 kFarRight{1.6F, 0, 0.9F};
constexpr Vec3 kBack{0, 0, 1.8F};
constexpr Vec3 kNear{0, 0, -1.7F};
// Nearer still, for the tutorial's rock.
constexpr Vec3 kCloseLeft{-1.5F, 0, -2.8F};

void PitchTent(const Tile& tile) { AddBlock(tile.Model(TentMesh(), kNear, 180), {0.45F, 0, 0}, {3, 1.6F, 2.6F}); }

MapChunk& PineCamp(GameObject& holder) {
    Piece piece(holder, "PineCamp", 11);
    const auto ring = LayCamp(piece, {Ground::Meadow, Ground::Heath, Ground::Stony});
    ring[0].Tree(TreeKind::Pine, kNearLeft);
    ring[0].Tree(TreeKind::Fir, kFarRight);
    PitchTent(ring[1]);
    ring[2].Rock(kNearRight);
    ring[2].Tree(TreeKind::Pine, kFarLeft);
    ring[3].Tree(TreeKind::Fir, kNearRight);
    ring[3].Tree(TreeKind::Pine, kFarLeft);
    ring[3].Tree(TreeKind::Birch, kFarRight);
    ring[4].Tree(TreeKind::Oak, kFarRight);
    ring[4].Rock(kFarLeft);
    ring[5].Rock(kNearLeft);
    ring[5].Rock(kFarRight);
    ring[5].Tree(TreeKind::Pine, kFarLeft);
    return piece.chunk;
}

MapChunk& WagonCamp(GameObject& holder) {
    Piece piece(holder, "WagonCamp", 12);
    const auto ring = LayCamp(piece, {Ground::Meadow, Ground::Flowers, Ground::Autumn});
    ring[0].Rock(kNearRight);
    ring[0].Tree(TreeKind::Birch, kFarLeft);
    AddBlock(ring[1].Model(WagonMesh(), kNear, 80), kZero, {1.8F, 2, 2.8F});
    ring[2].Tree(TreeKind::Birch, kFarRight);
    ring[2].Rock(kFarLeft);
    ring[3].Tree(TreeKind::Birch, kNearLeft);
    ring[3].Rock(kFarRight);
    ring[3].Tree(TreeKind::Pine, kFarLeft);
    ring[4].Rock(kNearLeft);
    ring[4].Tree(TreeKind::Oak, kFarRight);
    ring[5].Tree(TreeKind::Pine, kNearLeft);
    ring[5].Tree(TreeKind::Birch, kNearRight);
    ring[5].Tree(TreeKind::Fir, kBack);
    return piece.chunk;
}

MapChunk& WellCamp(GameObject& holder) {
    Piece piece(holder, "WellCamp", 13);
    const auto ring = LayCamp(piece, {Ground::Meadow, Ground::Heath, Ground::Meadow});
    ring[0].Tree(TreeKind::Oak, kFarLeft);
    ring[0].Rock(kFarRight);
    AddPost(ring[1].Model(WellMesh(), kNear, 20), kZero, 1, 1);
    ring[1].Tree(TreeKind::Oak, kBack);
    ring[2].Tree(TreeKind::Oak, kNearRight);
    ring[2].Tree(TreeKind::Pine, kFarLeft);
    ring[3].Rock(kNear);
    ring[3].Rock(kFarLeft);
    ring[3].Tree(TreeKind::Fir, kFarRight);
    ring[4].Tree(TreeKind::Birch, kNearLeft);
    ring[4].Rock(kFarRight);
    ring[4].Tree(TreeKind::Pine, kFarLeft);
    PitchTent(ring[5]);
    return piece.chunk;
}

}  // namespace

// It is always placed at a yaw of 300, where tile 1 is at the top of the screen, 0 upper left, 2 upper right,
// 4 at the bottom and 5 lower left. The character starts just below the fire, so the tutorial's tree and rock stand
// beside it and below it, where the HUD leaves the screen free whatever its shape.
MapChunk& AddTutorialPiece(GameObject& holder) {
    Piece piece(holder, "TutorialCamp", 10);
    const auto ring = LayCamp(piece, {Ground::Meadow, Ground::Flowers, Ground::Forest});
    ring[5].Tree(TreeKind::Pine, kNearLeft).tutorialResource = true;
    ring[0].Tree(TreeKind::Fir, kBack);
    PitchTent(ring[1]);
    ring[4].Rock(kCloseLeft).tutorialResource = true;
    ring[2].Tree(TreeKind::Birch, kFarLeft);
    ring[3].Tree(TreeKind::Oak, kFarLeft);
    ring[3].Rock(kFarRight);
    ring[4].Rock(kFarLeft);
    ring[4].Tree(TreeKind::Pine, kFarRight);
    ring[5].Rock(kFarLeft);
    ring[5].Tree(TreeKind::Pine, kFarRight);
    return piece.chunk;
}

std::vector<MapChunk*> AddStartPieces(GameObject& holder) {
    return {&PineCamp(holder), &WagonCamp(holder), &WellCamp(holder)};
}

}  // namespace game::content
