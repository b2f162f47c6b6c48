/*
 * Builds the island of a run: the map generator with its stock of pieces, the sea, and the unseen
 * colliders that bound it. AddIsland then adds the lighting and cameras and fills the run's pools
 * with loot and effects. AddSea stands apart from the map because the menu's backdrop uses it too,
 * with a smaller number of rings.
 */
#include "content/scenes/island/Island.h"

#include "app/frame/Constants.h"
#include "app/run/Game.h"
#include "content/Layers.h"
#include "content/effects/world/WorldEffects.h"
#include "content/models/island/Hex.h"
#include "content/models/island/SeaMeshes.h"
#include "content/templates/island/Pieces.h"
#include "content/templates/loot/Loot.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/navigation/NavGraph.h"
#include "engine/physics/Physics.h"
#include "world/loot/ChestSpawner.h"
#include "world/map/ChunkUnlockHandler.h"
#include "world/map/MapGenerator.h"
#include "world/resources/ResourceVisualTargetManager.h"

namespace game::content {
namespace {

constexpr float kCoastHeight = 6;

const AnimationClip& Lapping() {
    // Static because ClipPlayer is given its address. The surf swells by 0.8 percent and is back
    // at its first size after five seconds, so the loop has no jump.
    static const AnimationClip clip =
        AnimationClip("Lapping", 5, Wrap::Loop).Scale("", {{0, kOne}, {2.5F, {1.008F, 1, 1.008F}}, {5, kOne}});
    return clip;
}

/// An unseen tile on every cell just outside the grid.
void AddCoastWall(GameObject& parent) {
    // One ring further out than the grid, so every playable cell keeps its ground and bodies are
    // stopped at the shore.
    for (const Vec3& cell : hex::Ring(hex::kRings + 1)) {
        GameObject& wall = parent.AddChild("Coast");
        wall.layer = layers::kCoast;
        wall.SetLocalPosition(cell);
        // Rays pass through the wall; otherwise aiming out to sea would hit it instead of the sea
        // bed.
        wall.Add<HexPrismCollider>(hex::kRadius, kCoastHeight, kZero, HexCorners::OnX).seenByRays = SeenByRays::Never;
    }
}

MapGenerator& AddMap(GameObject& island) {
    auto& map = island.Add<MapGenerator>();
    map.gridSize = hex::kGridSize;
    map.tileSize = hex::kTileSize;
    GameObject& startPieces = island.AddChild("StartPieces");
    map.tutorialChunk = &AddTutorialPiece(startPieces);
    map.startChunks = AddStartPieces(startPieces);
    // The mood and filler holders are stock for the generator, kept apart from the pieces it has
    // placed.
    map.moodChunksHolder = &island.AddChild("MoodPieces");
    AddMoodPieces(*map.moodChunksHolder);
    map.filerChunksHolder = &island.AddChild("FillerPieces");
    AddFillerPieces(*map.filerChunksHolder);
    map.spawnedChunksHolder = &island.AddChild("PlacedPieces");
    map.navigationPath = &island.Add<NavGraph>();
    // Only placed pieces are scanned, so the stock under the other holders adds nothing to the
    // paths.
    map.navigationPath->scanRoot = map.spawnedChunksHolder;
    return map;
}

// Gives the mouse something to aim at over the sea. It lies deeper than lightning looks or a living enemy may fall.
void AddSeaBed(GameObject& island) {
    GameObject& bed = island.AddChild("SeaBed");
    bed.layer = Constants::GROUND;
    // Two high and centred at -3, so its upper face lies at y = -2. It reaches 200 from the centre
    // each way.
    bed.Add<BoxCollider>(Vec3{400, 2, 400}, Vec3{0, -3, 0});
}

}  // namespace

void AddSea(GameObject& parent, int rings) {
    AddModel(parent, SeaMesh(rings), kZero, ShadowMode::Off).material.shading = Shading::Water;
    AddModel(parent, ShoreMesh(rings), kZero, ShadowMode::Off);
    AddModel(parent, SurfMesh(rings), kZero, ShadowMode::Off).gameObject->Add<ClipPlayer>().playOnEnable = &Lapping();
}

void AddIsland(Game& game) {
    GameObject& island = game.gameObject->AddChild("Island");
    game.mapGenerator = &AddMap(island);
    AddSea(island, hex::kRings);
    AddSeaBed(island);
    AddCoastWall(island);
    island.Add<ChunkUnlockHandler>();
    island.Add<ChestSpawner>();
    island.Add<ResourceVisualTargetManager>().resources = MaskOf(Constants::WOOD, Constants::ROCK);

    AddDayAndNight(game);
    AddRunCameras(game);

    // Each kind goes into the pool it will be drawn from, so the pools must have been created by
    // now.
    AddDrops(*game.materialsPool);
    AddFinds(*game.chestPool);
    AddPickups(*game.vfxPool);
    AddWorldEffects(*game.vfxPool);
}

}  // namespace game::content
