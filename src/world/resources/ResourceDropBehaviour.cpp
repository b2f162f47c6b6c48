/*
 * Carries a drop from its throw to the resource counter. Enabling resets it, and Setup arms it;
 * until then OnFrame leaves it alone. Once armed and pickable, it flies to the campfire as soon as
 * it is within range, and landing there deactivates it. The counter is credited in OnDisable, so
 * disabling a drop by any route pays out one unit unless the scene is unloading. InArea marks the
 * flight and Picked marks a drop held by the player; both bar a new prompt.
 */
#include "world/resources/ResourceDropBehaviour.h"

#include "app/dialogs/UIManager.h"
#include "app/run/Game.h"
#include "app/run/Helper.h"
#include "app/sound/AudioDB.h"
#include "combat/player/GraplingRope.h"
#include "combat/player/PlayerBehaviour.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "screens/worldwidgets/ResourceInteractionInfoWidget.h"
#include "screens/worldwidgets/WorldDialog.h"
#include "world/daynight/DayNightManager.h"
#include "world/resources/CampfireBehaviour.h"
#include "world/resources/Resource.h"

namespace game {
namespace {

// With a campfire radius of 1 this reaches 99 units, so a pickable drop within that distance sets
// off on its first armed frame.
constexpr float kPickAreaFactor = 99;  // times the campfire's radius
constexpr float kTopSpeed = 5;
constexpr float kGroundDrag = 1.5F;
constexpr float kGroundAngularDrag = 0.8F;
constexpr float kFlightSeconds = 0.65F;
constexpr float kFlightHeight = 1.8F;
constexpr float kFlightSwerve = 2.5F;
constexpr int kFlightSegments = 6;

}  // namespace

void ResourceDropBehaviour::ResetState() {
    rb->SetKinematic(false);
    InArea = false;
    Picked = false;
    interactionInfoWidget = nullptr;
}

void ResourceDropBehaviour::OnEnable() {
    rb->angularDrag = 0;
    // The last landing raised both drags, and a new throw must start without them.
    rb->drag = 0;
    ResetState();
    gameObject->SetLocalScale(0.5F);
    // A tween left from the previous use would otherwise go on moving or scaling the object.
    KillTweens(gameObject);
    TweenScale(*gameObject, 1, 0.3F).SetEase(Ease::OutSine);
    isInited = false;
}

void ResourceDropBehaviour::Setup() {
    ResetState();
    dropSoundPlayed = false;
    glowParticles->SetActive(true);
    isInited = true;
}

void ResourceDropBehaviour::OnFrame() {
    if (!isInited || InArea) return;
    const CampfireBehaviour& campfire = *Game::Current()->campfire;
    if (canBePicked && Distance(Position(), campfire.Position()) < kPickAreaFactor * campfire.interactRadius) {
        EnteredPickArea();
    } else if (Length(rb->Velocity()) > kTopSpeed) {
        // Only the length is cut; the direction of flight stays.
        rb->SetVelocity(ClampLength(rb->Velocity(), kTopSpeed));
    }
}

void ResourceDropBehaviour::OnPhysicsStep() {
    const Game* game = Game::Current();
    if (!game) return;
    // The prompt is offered by day only, to a player within grappling distance, and goes once the
    // drop is picked.
    const bool near = !Picked && game->dayNightManager->IsDay &&
                      Distance(Position(), game->playerBehaviour->Position()) < Constants::MAX_RESOURCE_GRAPPLE_DIST;
    if (near && !interactionInfoWidget && canBePicked && !InArea) {
        GameObjectPool& widgets = *game->UIManager->GetDialog<WorldDialog>()->floatingTextPool;
        interactionInfoWidget = &widgets.Take<ResourceInteractionInfoWidget>();
        interactionInfoWidget->Setup(this);
    } else if (!near && interactionInfoWidget) {
        // A picked drop loses its prompt at once, while one that the player walks away from, or
        // that night falls on, hides it with an animation.
        if (Picked) {
            interactionInfoWidget->Deactivate();
        } else {
            interactionInfoWidget->AnimateHide();
        }
        interactionInfoWidget = nullptr;
    }
}

void ResourceDropBehaviour::OnCollisionEnter(Collider& other) {
    // Only the first touch of the ground counts; Setup clears the flag for the next throw.
    if (dropSoundPlayed || other.Layer() != Constants::GROUND) return;
    // Drag is added on landing, so the drop flies freely but soon stops rolling.
    rb->drag = kGroundDrag;
    rb->angularDrag = kGroundAngularDrag;
    dropSoundPlayed = true;
    Sounds().resourceHitGround.Play3D(Position());
}

void ResourceDropBehaviour::EnteredPickArea() {
    const Game& game = *Game::Current();
    const float swerve = Random::Range(-kFlightSwerve, kFlightSwerve);
    const auto path =
        Helper::GetParabolicPath(Position(), game.campfire->Position(), kFlightHeight, swerve, kFlightSegments);
    TweenPath(*gameObject, path, kFlightSeconds, 0.01F).SetEase(Ease::InSine).OnComplete([this] {
        Game::Current()->campfire->PlayFireVfx();
        Deactivate();
    });
    // This keeps OnFrame from starting a second flight and makes Pick refuse the drop.
    InArea = true;
    // Physics must let go of the body, or gravity and collisions would fight the path tween.
    rb->SetKinematic(true);
    // A prompt that was only forgotten would fly along, offering a drop that can no longer be taken.
    if (interactionInfoWidget) interactionInfoWidget->Deactivate();
    interactionInfoWidget = nullptr;
    Sounds().resourceEnterPickupArea.Play3D(Position());
    // A drop still held by the player is let go here, because the flight now moves it.
    if (Picked) game.playerBehaviour->ReleaseMaterial(this);
}

void ResourceDropBehaviour::Pick() {
    if (!canBePicked || InArea) return;
    Picked = true;
    OnPicked.Raise();
}

void ResourceDropBehaviour::Release() {
    Picked = false;
    OnReleased.Raise();
}

void ResourceDropBehaviour::PlayReleaseVFX() const {
    const Game& game = *Game::Current();
    // The effect appears halfway between the drop and the player.
    game.vfxPool->TakeAt<RopeSnapVFX>(Lerp(Position(), game.playerBehaviour->Position(), 0.5F));
}

void ResourceDropBehaviour::OnDisable() {
    // Tearing down the scene also disables drops, and those must not be counted as gathered.
    if (SceneUnloading()) return;
    OnDisabled.Raise();
    Picked = false;
    isInited = false;
    const Game& game = *Game::Current();
    Resource& counter = game.GetResource(type);
    counter.Add(1);
    game.UIManager->GetDialog<WorldDialog>()->ShowResourceAdditionText(1, counter.sprite);
}

void StoneResourceDropBehaviour::OnEnable() {
    ResourceDropBehaviour::OnEnable();
    const GameObject* shown = Random::Pick(models);
    // Exactly one model stays on, and the choice is made afresh each time the stone is enabled.
    for (GameObject* model : models) model->SetActive(model == shown);
}

}  // namespace game
