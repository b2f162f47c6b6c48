/*
 * Brings the running game into situations that fill its screens, and photographs the counters,
 * notices, touch controls and lessons. The scenarios send taps and keys, move the character and
 * call the game's systems directly, then wait for a time or a condition before each picture. The
 * helpers look up the current run at every call, so they need a booted game. Within a scenario
 * each picture builds on the state that the earlier ones left, so the steps cannot be reordered
 * freely.
 */
#include "app/controls/UIButton.h"
#include "combat/enemies/DamageType.h"
#include "combat/enemies/EnemyBehaviour.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/enemies/feedback/EnemyDropResourceInfo.h"
#include "combat/guns/GunBehaviour.h"
#include "combat/player/PlayerBehaviour.h"
#include "combat/player/PlayerMovement.h"
#include "engine/core/Scenes.h"
#include "screens/feedback/DamageDialog.h"
#include "screens/feedback/DamageSpreadInfoWidget.h"
#include "screens/hud/HudKit.h"
#include "screens/hud/PlayerInfoDialog.h"
#include "screens/prompts/MapChunkWidget.h"
#include "screens/worldwidgets/WorldDialog.h"
#include "shots/Studio.h"
#include "world/daynight/DayNightManager.h"
#include "world/loot/Chest.h"
#include "world/loot/Pickup.h"
#include "world/loot/TotemObject.h"
#include "world/map/MapGenerator.h"
#include "world/map/UnlockableChunk.h"
#include "world/resources/CampfireBehaviour.h"
#include "world/resources/Resource.h"
#include "world/resources/ResourceDropBehaviour.h"
#include "world/resources/WoodResourceBehaviour.h"
#include "world/skilltree/UpgradeDialog.h"
#include "world/tutorial/BackpackTutorialDialog.h"
#include "world/tutorial/MovementTutorialDialog.h"
#include "world/tutorial/PagedTutorialDialog.h"
#include "world/tutorial/TutorialManager.h"
#include "world/tutorial/TutorialMarkers.h"

namespace game {
namespace {

// Also finds objects that are inactive, such as a dialog that is not open yet. The scene must hold
// a T, since the result is dereferenced at once.
template <class T>
T& The() {
    return *FindInScene<T>(Search::IncludeInactive);
}
Game& Run() { return *Game::Current(); }
PlayerBehaviour& Player() { return *Run().playerBehaviour; }

// One tap is enough to make touch the device in use, and the screens follow.
void UseTouch(Harness& game) { game.Tap(Vec2{2, 300}); }
void StandBeside(Vec3 place, float distance) {
    // Stands on the side of the place that faces the origin: for a place at (6, 0, 8) and a
    // distance of 5 that is (3, 0, 4).
    Player().gameObject->SetPosition(Flat(place) + Direction(Flat(place), kZero) * distance);
}

UnlockableChunk& NearestLockedTile() {
    const auto& tiles = Run().mapGenerator->Tiles();
    // Distance is measured from a fixed point, not from the character, so moving the character
    // does not change the choice. Unlocked tiles count as a million units away and lose to any
    // locked one.
    return **std::ranges::min_element(tiles, {}, [](const UnlockableChunk* tile) {
        return tile->IsUnlocked ? 1e6F : Distance(tile->Position(), {4, 0, 0});
    });
}

template <class Page>
void ShootPages(Studio& studio, Harness& game, const std::string& name) {
    Page& page = The<Page>();
    // The lesson has to open through the game's own course; this only waits for it.
    game.RunUntil([&page] { return page.Opened(); });
    while (page.Opened()) {
        game.Run(0.3F);
        studio.Shoot(fmt::format("{}_{}", name, page.stageIndex + 1));
        // Turns the page, and on the last one closes the dialog, which ends the loop. The pictures
        // are numbered from 1 by the page's own stage, as in wood_1.
        game.Press(Control::KeySpace);
    }
}

}  // namespace

SHOTS(hud_day) {
    Harness& game = studio.Boot();
    game.StartRun();
    Run().Stone->Add(14);
    Run().Souls->Add(23);
    Run().Coins->Add(120);
    const ResourceBehaviour& tree = *FindInScene<WoodResourceBehaviour>();
    StandBeside(tree.Position(), 1.5F);
    // No key is pressed: standing 1.5 units from the tree is enough for the character to harvest
    // it.
    game.RunUntil([&tree] { return tree.CurrentHealth < tree.MaxHealth / 2; });
    game.Run(0.25F);
    studio.Shoot("harvest");
    // Waits for exactly 4, so a gain that stepped over that number would not end the wait.
    game.RunUntil([] { return Run().Wood->Amount == 4; });
    game.Run(0.1F);
    studio.Shoot("gains");

    StandBeside(NearestLockedTile().Position(), 5);
    UseTouch(game);
    game.Run(1.5F);
    // Neither finger is lifted again, so both the button and the second touch are still held in
    // the picture.
    game.Push(
        {.kind = DeviceEvent::Kind::TouchDown, .value = Harness::ScreenPoint(*Harness::Root().Find("CollectButton"))});
    game.Push({.kind = DeviceEvent::Kind::TouchDown, .value = {260, 180}, .finger = 1});
    game.Run(0.35F);
    studio.Shoot("tile_touch");
}

SHOTS(hud_loot) {
    Harness& game = studio.Boot();
    game.StartRun();
    const Vec3 here = Player().Position();
    Run().vfxPool->TakeAt<HealthPickup>(here + Vec3{-4, 0, -1}).Setup();
    Run().chestPool->TakeAt<FireTotem>(here + kRight * 1.5F).Setup();
    game.Run(1.5F);
    // Comes 1.5 seconds after the pickup and the totem, so the chest is only 0.3 seconds old in
    // the picture.
    Run().chestPool->TakeAt<Chest>(here - kRight * 1.2F);
    game.Run(0.3F);
    studio.Shoot("shrine");
}

SHOTS(hud_notices) {
    Harness& game = studio.Boot();
    game.StartRun();
    UnlockableChunk& tile = NearestLockedTile();
    for (UnlockableChunk* other : Run().mapGenerator->Tiles()) {
        // Leaves a single tile that can be bought and takes the widgets off the others, so that no
        // other tile's sign gets into the picture.
        other->comingSoon = other != &tile;
        other->SetWidget(nullptr);
    }
    StandBeside(tile.Position(), 5);
    Run().campfire->interactRadius = 0.01F;  // drops stay where they fall
    Run().materialsPool->TakeAt<WoodResourceDropBehaviour>(Player().Position() + Vec3{-2, 1, -2.5F}).Setup();
    game.Run(3);
    // The notices are started one after another so that a single picture catches them all: this
    // one is 0.86 seconds old by then, the limit text 0.26 and the refusal on the tile 0.06.
    The<WorldDialog>()
        .floatingTextPool->TakeAt<EnemyDropResourceInfo>(Player().Position() + Vec3{-4, 1, 0})
        .Setup(Run().Stone->sprite);
    game.Run(0.6F);
    The<WorldDialog>().ShowResourceGrappleLimitText(Player().gameObject);
    game.Run(0.2F);
    tile.mapChunkWidget->CannotAffordClicked();
    game.Run(0.06F);
    studio.Shoot();
}

SHOTS(hud_night) {
    Harness& game = studio.Boot({.profile = Profile::Maxed});
    game.StartRun();
    game.Run(3);
    Run().dayNightManager->StartNight();
    game.Run(0.8F);
    studio.Shoot("banner");
    // Gives the banner time to go before the fight is set up.
    game.Run(4);
    std::vector<EnemyBehaviour*> enemies;
    for (int i = 0; i < 6; ++i) {
        enemies.push_back(Run().enemyManager->SpawnEnemyAt(EnemyKind::shambler,
                                                           Player().Position() + Yaw(60.F * float(i)) * kRight * 5.F));
        // Enough health to outlast the character's gun until the later pictures; the pointers are
        // used again below.
        enemies.back()->CurrentHealth = enemies.back()->MaxHealth = 500;
    }
    game.Run(0.8F);
    // One number over each enemy, each with another damage type, from 8 up to 23 in steps of 3.
    for (int i = 0; i < 6; ++i) The<WorldDialog>().ShowDamageText(DamageType(i), 8 + 3 * i, enemies[i]);
    The<WorldDialog>()
        .floatingTextPool->TakeAt<DamageSpreadInfoWidget>(enemies[2]->Position() + kUp * 3.F)
        .Setup(DamageType::Fire);
    Player().TakeDamage(1, false);
    // Enemy 3 stands at 180 degrees, straight across from enemy 0. The direction is shown by hand,
    // as the damage above names no enemy.
    The<DamageDialog>().ShowDamageDirection(enemies[3]->Position());
    game.Run(0.17F);
    studio.Shoot("hit");

    // The wait for a reload has no fixed length, so the character must not die during it. The
    // protection is taken back before the dawn.
    Player().SetImmuneToDamageForDuration(100);
    game.RunUntil([] { return Player().gunBehaviour->Reloading; });
    App::settingsSaveData.autoShot = 0;
    UseTouch(game);
    Player().playerMovement->FrostEnter();
    game.Run(0.7F);
    studio.Shoot("frost_touch");
    Player().playerMovement->TryExitFrost();
    Player().SetImmuneToDamageForDuration(0);
    // With the last enemy dead the night can end, and 2.1 seconds later the picture shows the
    // dawn.
    Run().enemyManager->ForceKillAllEnemies();
    game.Run(2.1F);
    studio.Shoot("dawn");
}

SHOTS(tutorial) {
    // A fresh profile, because the lessons belong to a first run.
    Harness& game = studio.Boot({.profile = Profile::Fresh});
    game.StartRun();
    game.Run(1);
    studio.Shoot("move_keyboard");
    UseTouch(game);
    // Shot without running the game on, as the hint has already changed with the device.
    studio.Shoot("move_touch");
    game.ConnectGamepad();
    game.Press(Control::PadWest);
    studio.Shoot("move_gamepad");
    // Back to the keyboard, whose space bar turns the pages in ShootPages.
    game.Press(Control::KeyD);

    ShootPages<WoodHarvestTutorialDialog>(studio, game, "wood");
    game.Run(0.6F);
    studio.Shoot("wood_marker");
    // The highlight sits on whatever the lesson points at, here the tree and further down the
    // stone.
    StandBeside(The<TutorialResourceHighlight>().Position(), 1.5F);
    game.RunUntil([] { return Run().Wood->Amount == 3; });
    studio.Shoot("wood_counter");
    ShootPages<StoneHarvestTutorialDialog>(studio, game, "stone");
    game.Run(0.6F);
    studio.Shoot("stone_marker");
    StandBeside(The<TutorialResourceHighlight>().Position(), 1.7F);

    game.RunUntil([] { return The<BackpackTutorialDialog>().Opened(); });
    game.Run(0.8F);
    studio.Shoot("backpack");
    game.Press(Control::KeySpace);
    game.Press(Control::KeyEscape);
    game.Run(3.5F);
    studio.Shoot("clock");
    game.Run(8);

    game.RunUntil([] { return Run().dayNightManager->DayIndex == 0; });
    // Started by hand rather than waiting out the day, but only once the day count has reached 0.
    Run().dayNightManager->StartNight();
    ShootPages<FirstNightTutorialDialog>(studio, game, "night");
    game.Run(5);
    Run().enemyManager->ForceKillAllEnemies();
    ShootPages<ChunkUnlockTutorialDialog>(studio, game, "tile");
    game.Run(0.6F);
    studio.Shoot("tile_marker");
    // From below the tile, where its sign would stand under the counters, and from so far that it is out of view.
    for (const auto& [name, place] :
         {std::pair{"tile_marker_below", Vec3{4.5F, 0, -7}}, {"tile_marker_far", Vec3{-8, 0, -3}}}) {
        Player().gameObject->SetPosition(place);
        game.Run(1.5F);
        studio.Shoot(name);
    }
    Run().Souls->Add(20);
    // Unlocked by a call instead of a purchase, which is enough to bring on the lesson about
    // chests.
    NearestLockedTile().SetUnlocked(true);
    ShootPages<ChestTutorialDialog>(studio, game, "chest");
}

}  // namespace game
