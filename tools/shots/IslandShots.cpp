/*
 * Plays real runs on islands made from chosen seeds and photographs the land, the resources and
 * the things to find. StartMorning opens each shot, and the helpers then reach the live run
 * through Game::Current(), so they act on whichever run is current when they are called. The
 * character is put in place directly instead of walking there. Waits are either a stretch of game
 * time or a condition on the game's state, and each picture shows whatever the wait before it has
 * led to.
 */
#include "app/run/Game.h"
#include "combat/player/PlayerBehaviour.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Ui.h"
#include "shots/Studio.h"
#include "world/daynight/DayNightManager.h"
#include "world/loot/Chest.h"
#include "world/loot/Pickup.h"
#include "world/loot/TotemObject.h"
#include "world/map/MapChunk.h"
#include "world/map/MapGenerator.h"
#include "world/map/UnlockableChunk.h"
#include "world/resources/CampfireBehaviour.h"
#include "world/resources/Resource.h"
#include "world/resources/ResourceDropBehaviour.h"
#include "world/resources/ScrapResourceBehaviour.h"
#include "world/resources/StoneResourceBehaviour.h"
#include "world/resources/WoodResourceBehaviour.h"

namespace game {
namespace {

// Needs a run in progress, since the result is dereferenced unchecked. It is looked up afresh on
// each call, so nothing here holds on to a run from an earlier boot.
Game& Run() { return *Game::Current(); }
void StandAt(Vec3 place) { Run().playerBehaviour->gameObject->SetPosition(place); }
void HideInterface() { Run().uiCanvasRectTransform->gameObject->SetActive(false); }

Harness& StartMorning(Studio& studio, uint64_t seed = 1) {
    Harness& game = studio.Boot({.seed = seed});
    game.StartRun();
    game.RunUntil([] { return Run().dayNightManager->DayIndex == 0; });
    game.Run(3);
    return game;
}

// Adds each tile's own price to the souls just before unlocking it, so the purse covers the tile
// whatever it held before. Tiles already open are skipped and bring no souls.
void BuyEveryTile(Harness& game) {
    for (UnlockableChunk* tile : Run().mapGenerator->Tiles()) {
        if (tile->IsUnlocked) continue;
        Run().Souls->Add(tile->UnlockPrice);
        tile->SetUnlocked(false);
    }
    game.Run(1);
}

/// Stands the character to the right of the node, and shoots a blow and then the node's end.
void ShootHarvest(Studio& studio, Harness& game, ResourceBehaviour& node, const std::string& name, float endAge) {
    StandAt(node.Position() + Vec3{1.4F, 0, -0.8F});
    // No key is pressed, as the node loses health while the character stands beside it. With a
    // maximum of 30 the wait ends once health is below 20. Waiting on health and not on time ties
    // the picture to a blow, however long the blows take.
    game.RunUntil([&] { return node.CurrentHealth < node.MaxHealth * 2 / 3; });
    game.Run(0.12F);
    studio.Shoot(name + "_hit");
    // The node is still read after its health has run out, so the caller's reference must stay
    // valid until then. endAge counts from that moment and picks the stage of the ending to show.
    game.RunUntil([&] { return !node.Alive(); });
    game.Run(endAge);
    studio.Shoot(name + "_end");
}

}  // namespace

SHOTS(island) {
    Harness& game = StartMorning(studio);
    studio.Shoot("morning");
    game.RunUntil([] { return Run().dayNightManager->DayTimer > 20.5F; }, 60);
    studio.Shoot("evening");
    game.Run(8);
    studio.Shoot("night");

    Harness& bought = StartMorning(studio, 2);
    BuyEveryTile(bought);
    StandAt({8, 0, -40});
    bought.Run(3);
    studio.Shoot("coast");
    StandAt({2.5F, 0, 20});
    bought.Run(3);
    studio.Shoot("inland");
    bought.StartNight();
    bought.Run(7);
    studio.Shoot("inland_night");

    // A third island is bought whole for the view from high up. The camera stands 118 from its
    // target, so the fog is moved out to begin at 130, beyond that target, and the shadows are
    // made to reach 170.
    BuyEveryTile(StartMorning(studio, 3));
    HideInterface();
    auto& air = Use<RenderSettings>();
    air.fogStart = 130;
    air.fogEnd = 500;
    air.shadowDistance = 170;
    studio.Look({0, 0, -7}, 118, 50);
    studio.Shoot("whole");
}

SHOTS(pieces) {
    // An island has only six of the mood pieces, so islands are made until each has been seen.
    std::set<std::string> seen = {"Filler", "Wood"};
    for (uint64_t seed = 1; seed <= 16; ++seed) {
        BuyEveryTile(StartMorning(studio, seed));
        HideInterface();
        for (const MapChunk* piece : Run().mapGenerator->SpawnedMapChunks) {
            // insert both tests and records the name. A piece met before, on this island or an
            // earlier one, is skipped, as are the two names put in at the start.
            if (!seen.insert(piece->gameObject->name).second) continue;
            Vec3 middle = kZero;
            for (const UnlockableChunk* tile : piece->UnlockableChunks) middle += tile->Position();
            const auto tiles = float(piece->UnlockableChunks.size());
            // Looks at the average of the piece's tile positions, so a piece needs at least one
            // tile. The camera backs off with size up to four tiles: one tile gives a distance of
            // 18, and four or more give 27.
            studio.Look(middle / tiles + kUp, 15 + 3 * std::min(tiles, 4.F), 48);
            studio.Shoot(piece->gameObject->name);
        }
    }
}

SHOTS(harvest) {
    Harness& game = StartMorning(studio);
    // The first spawned piece is taken as the camp, and it must hold at least one tree and one
    // rock for the two harvests below.
    const GameObject& camp = *Run().mapGenerator->SpawnedMapChunks.front()->gameObject;
    ShootHarvest(studio, game, *camp.GetInChildren<WoodResourceBehaviour>(), "tree", 1.95F);
    ShootHarvest(studio, game, *camp.GetInChildren<StoneResourceBehaviour>(), "rock", 0.35F);
    auto& pile = Run().chestPool->TakeAt<ScrapResourceBehaviour>({-3, 0, -1});
    pile.Init();
    ShootHarvest(studio, game, pile, "scrap", 0.7F);

    Run().campfire->interactRadius = 0.02F;  // so that drops wait for the rope
    Run().materialsPool->TakeAt<WoodResourceDropBehaviour>({0, 1, -4.5F}).Setup();
    StandAt({-2, 0, -4.5F});
    game.Run(1);
    // The character stands two units left of the drop. The rope is thrown first, and walking
    // further left then pulls it out for the picture.
    game.Press(Control::KeySpace);
    game.Hold(Control::KeyA);
    game.Run(0.8F);
    studio.Shoot("rope");
    studio.MeshSheet("nodes", "node/");
}

SHOTS(finds) {
    Harness& game = StartMorning(studio);
    const auto& tiles = Run().mapGenerator->Tiles();
    // Picks the tile nearest to a point 14 to the right of the centre. min_element gives an
    // iterator to a pointer, hence the double dereference.
    const UnlockableChunk& tile = **std::ranges::min_element(tiles, {}, [](const UnlockableChunk* each) {
        return Distance(each->Position(), {14, 0, 0});
    });
    Run().Souls->Add(30);
    StandAt({8.6F, 0, 0});
    game.Run(2);
    // The key stays down through the first picture, which shows the hold part way, and until the
    // tile reports itself unlocked. Letting go sooner would break off the purchase.
    game.Hold(Control::KeySpace);
    game.Run(0.35F);
    studio.Shoot("tile_hold");
    game.RunUntil([&] { return tile.IsUnlocked; });
    game.Release(Control::KeySpace);
    game.Run(0.24F);
    studio.Shoot("tile_dissolving");
    game.Run(1.5F);
    studio.Shoot("tile_open");

    const Chest& chest = *Run().chestPool->gameObject->GetInChildren<Chest>();
    StandAt(chest.Position() + Vec3{-1.3F, 0, -0.5F});
    game.Run(1.85F);
    studio.Shoot("chest");
    game.Run(3);

    GameObjectPool& finds = *Run().chestPool;
    finds.TakeAt<DamageTotem>({-6, 0, 0}).Setup();
    finds.TakeAt<FireTotem>({-2.5F, 0, 3}).Setup();
    finds.TakeAt<FrostTotem>({2.5F, 0, 3}).Setup();
    finds.TakeAt<MysticTotem>({6, 0, 0}).Setup();
    Run().vfxPool->TakeAt<HealthPickup>({-2, 0, -3}).Setup();
    Run().vfxPool->TakeAt<DamagePickup>({-0.3F, 0, -4.5F}).Setup();
    StandAt({0, 0, -2});
    game.Run(3);
    studio.Shoot("shrines");
    // Moves from over six units away from the mystic totem to about two, close enough for its
    // card.
    StandAt({4.2F, 0, -1});
    game.Run(1);
    studio.Shoot("shrine_card");
    studio.MeshSheet("models", "loot/");
}

}  // namespace game
