/*
 * Photographs the characters on their own and at play. The first shots put bodies on bare stands
 * and pose them through their animators, either running or frozen at set points of a clip. The
 * later ones boot the game, bring about a moment such as a shot, a blow or a rope, and move the
 * camera in with CloseUp. Stands are switched on after their parts have been added, and the bodies
 * in a strip must be gone before the controllers they use.
 */
#include "app/frame/App.h"
#include "app/run/Game.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/guns/GunBehaviour.h"
#include "combat/player/FootstepSwapper.h"
#include "combat/player/PlayerBehaviour.h"
#include "combat/player/PlayerMovement.h"
#include "content/clips/player/PlayerClips.h"
#include "content/models/MeshKit.h"
#include "content/models/characters/CharacterMeshes.h"
#include "content/models/characters/CharacterProps.h"
#include "content/models/humanoid/HumanoidModel.h"
#include "content/templates/player/CharacterDisplay.h"
#include "engine/animation/Animator.h"
#include "engine/ui/RectTransform.h"
#include "shots/Studio.h"
#include "world/resources/CampfireBehaviour.h"
#include "world/resources/ResourceDropBehaviour.h"
#include "world/resources/StoneResourceBehaviour.h"
#include "world/resources/WoodResourceBehaviour.h"

namespace game::content {
namespace {

const Mesh* CharacterMesh(size_t index) { return MeshOf("character/" + std::string(kCharacterIds[index])); }

// The child is made with an empty build function, and the caller calls SetActive(true) once the
// parts are on it.
GameObject& AddStand(Vec3 place, float yaw) {
    GameObject& stand = Harness::Root().AddChild("Stand", [](GameObject&) {});
    stand.SetPose(place, Yaw(yaw));
    return stand;
}

SHOTS(characters) {
    Harness& stage = studio.Stage();
    std::vector<CharacterDisplay> cast;
    for (size_t i = 0; i < kCharacterIds.size(); ++i) {
        // Four characters stand in front, and the others 4.6 behind them. The back row is shifted
        // by 0.75, nearly half the spacing of 1.7, so that its members show in the gaps.
        GameObject& stand = AddStand({float(i % 4) * 1.7F - 2.9F + (i < 4 ? 0 : 0.75F), 0, i < 4 ? 0 : 4.6F}, 190);
        // This reference is good for the current turn of the loop and no longer, because the next
        // emplace_back may move the elements.
        const CharacterDisplay& display = cast.emplace_back(AddCharacterDisplay(stand));
        display.skinnedMesh->mesh = CharacterMesh(i);
        display.cigar->SetActive(i == 0);
        display.animator->SetInteger("CharacterIndex", int(i));
        stand.SetActive(true);
    }
    stage.Run(0.2F);
    studio.Look({0, 1.05F, 2}, 18, 24, 0, 15);
    studio.Shoot("front");
    for (const CharacterDisplay& display : cast) display.animator->SetTrigger("CharacterSwitched");
    // Stops part way through the greeting, and the longer run below lets it pass before the view
    // from behind.
    stage.Run(0.72F);
    studio.Shoot("greeting");
    stage.Run(1);
    studio.Look({0, 1, 2.3F}, 13, 50, 170, 30);
    studio.Shoot("behind");
}

// One row of poses: the clip, and what the right hand holds. The gun is a template name and is not
// copied, so it must outlive the strip, as the literals used here do.
struct Strip {
    AnimationClip clip;
    const Mesh* tool = nullptr;
    std::string_view gun;
};

/// One row for each clip, running from left to right.
void ShootStrips(Studio& studio, const std::string& name, const std::vector<Strip>& strips) {
    constexpr int kFrames = 10;
    // A deque leaves its elements where they are when it grows at the end. The bodies of earlier
    // rows go on using their controllers, which a vector could move.
    std::deque<AnimatorController> controllers;
    Harness& stage = studio.Stage();
    for (size_t row = 0; row < strips.size(); ++row) {
        const Strip& strip = strips[row];
        controllers.emplace_back().AddLayer().State("Clip", strip.clip);
        for (int frame = 0; frame < kFrames; ++frame) {
            GameObject& stand = AddStand({float(frame) * 1.55F - 7.1F, 0, 4.5F - float(row) * 4.5F}, 115);
            // The row also picks the character, so there can be no more strips than characters.
            // The ten bodies of a row share one controller.
            const HumanoidModel body = AddHumanoid(stand, CharacterMesh(row), controllers.back());
            GameObject& grip = body.skeleton.AddGrip(kRightSide, "Grip");
            AddModel(grip, strip.tool).gameObject->SetLocalRotation(player_clips::ToolTilt());
            // A strip whose name matches no template gets no gun.
            if (const Template* gun = Assets<Template>::Find(strip.gun)) grip.AddChild("Gun", *gun).SetActive(true);
            stand.SetActive(true);
            // Speed zero freezes the body at the point chosen below, so the step before the
            // picture does not move it on.
            body.animator->speed = 0;
            // A looping clip is divided by 10 and shown from 0 to 0.9, since its end would repeat
            // its start. Another clip is divided by 9 and runs from 0 to 1, so that its final pose
            // is included.
            body.animator->Play("Clip", float(frame) / (strip.clip.loops ? kFrames : kFrames - 1));
        }
    }
    stage.Step();
    studio.Look({0, 0.9F, 0}, 34, 32, 0, 17);
    studio.Shoot(name);
    studio.Stage();  // the bodies must go before their controllers
}

SHOTS(player_clips) {
    using namespace player_clips;
    ShootStrips(studio, "body", {{StandUp()}, {Run()}, {Die()}});
    ShootStrips(studio, "work", {{Chop(), AxeMesh()}, {Mine(), PickaxeMesh()}, {Strafe(kRight)}});
    ShootStrips(studio, "gun",
                {{Equip(kGunHolds[0]), nullptr, "gun/revolver"},
                 {Shoot(kGunHolds[1]), nullptr, "gun/sawed_off"},
                 {Reload(kGunHolds[3]), nullptr, "gun/hunting_rifle"}});
}

/// Shoots the character from the game's side, but close.
void CloseUp(Studio& studio, const std::string& name, float distance = 7, float pitch = 35) {
    studio.Look(Game::Current()->playerBehaviour->Position() + kUp, distance, pitch);
    studio.Shoot(name);
    // Gives the camera back to the game, so that play and later plain shots have the usual view
    // again.
    studio.StopLooking();
}

SHOTS(player_guns) {
    for (int gun = 0; gun < int(player_clips::kGunHolds.size()); ++gun) {
        Harness& game = studio.Boot({.character = gun + 2, .gun = gun});
        game.StartNight();
        // With automatic fire off, the gun stays quiet for the first picture and fires once the
        // mouse button is held.
        App::settingsSaveData.autoShot = 0;
        Game::Current()->uiCanvasRectTransform->gameObject->SetActive(false);
        const Vec3 place = Game::Current()->playerBehaviour->Position();
        Game::Current()->enemyManager->SpawnEnemyAt(EnemyKind::shambler, place + Vec3{8, 0, -3});
        game.Run(1.5F);
        CloseUp(studio, std::to_string(gun), 5, 25);
        game.Hold(Control::MouseLeft);
        game.Hold(Control::KeyS);
        const GunBehaviour& held = *Game::Current()->playerBehaviour->gunBehaviour;
        // A clip that is no longer full shows that a shot has gone off, for instance five left of
        // six. The 0.07 after it catches the firing itself, whatever the gun's rate.
        game.RunUntil([&] { return held.CurrentClipSize < held.MaxClipSize; });
        game.Run(0.07F);
        CloseUp(studio, std::to_string(gun) + "_firing", 5, 25);
    }
}

// Puts the character beside the nearest node of the given kind, of which the scene must have at
// least one. It waits until half the health is gone, so a node of 30 is shown at 15 or less, just
// after a blow.
template <class Node>
void ShootHarvest(Studio& studio, Harness& game, const std::string& name) {
    const PlayerBehaviour& player = *Game::Current()->playerBehaviour;
    const Node* node = std::ranges::min(Harness::Root().GetAllInChildren<Node>(), {}, [&](const Node* each) {
        return Distance(each->Position(), player.Position());
    });
    player.gameObject->SetPosition(node->Position() + Vec3{1.5F, 0, -0.7F});
    game.RunUntil([&] { return node->CurrentHealth <= node->MaxHealth / 2; });
    game.Run(0.05F);
    CloseUp(studio, name, 9, 45);
}

SHOTS(player_day) {
    Harness& game = studio.Boot();
    game.StartRun();
    Game& run = *Game::Current();
    PlayerBehaviour& player = *run.playerBehaviour;
    // Kept before the harvests move the character, which is put back here for the rope.
    const Vec3 start = player.Position();
    studio.Shoot("start");
    ShootHarvest<WoodResourceBehaviour>(studio, game, "chop");
    ShootHarvest<StoneResourceBehaviour>(studio, game, "mine");

    player.gameObject->SetPosition(start);
    run.campfire->interactRadius = 0.001F;  // so that drops stay where they fall
    run.materialsPool->TakeAt<WoodResourceDropBehaviour>(start + Vec3{2, 0.5F, 0.5F}).Setup();
    run.materialsPool->TakeAt<StoneResourceDropBehaviour>(start + Vec3{2, 0.5F, -1}).Setup();
    game.Run(0.5F);
    // Space is pressed once for each of the two drops. Walking left, away from them, then draws
    // the ropes tight.
    game.Press(Control::KeySpace);
    game.Run(1);
    game.Press(Control::KeySpace);
    game.Hold(Control::KeyA);
    game.Run(1.1F);
    CloseUp(studio, "rope", 9, 45);
    game.Release(Control::KeyA);

    player.playerMovement->FrostEnter();
    run.vfxPool->TakeAt<PlayerFrostFootstepVFX>(player.Position() - kRight * 2.F);
    game.Run(0.6F);
    CloseUp(studio, "frost");
    // Matches the FrostEnter above, so that the picture of the hit is taken after the character
    // has left the frost.
    player.playerMovement->TryExitFrost();
    player.TakeDamage(1, false);
    game.Run(0.4F);
    studio.Shoot("hit");
}

}  // namespace
}  // namespace game::content
