/*
 * Shows or hides an enemy according to the ground beneath it, which a routine begun at each spawn
 * probes with a downward ray. The renderer's enabled flag is the one record of the result.
 */
#include "combat/enemies/EnemyVisibilityHandler.h"

#include "app/frame/Constants.h"
#include "combat/enemies/EnemyBehaviour.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"

namespace game {
namespace {
constexpr float kRayHeight = 4;
constexpr float kRayLength = 5;
constexpr float kCheckInterval = 0.25F;
constexpr float kCheckJitter = 0.12F;  // spreads a crowd's rays over the frames
}  // namespace

bool EnemyVisibilityHandler::IsVisible() const { return skinnedMeshRenderer->Enabled(); }

void EnemyVisibilityHandler::OnCreate() {
    gameObject->Get<EnemyBehaviour>()->OnSpawned.Subscribe(this, &EnemyVisibilityHandler::OnSpawned);
}

void EnemyVisibilityHandler::OnSpawned() {
    Show(false);
    // A pooled body may still be running the loop of its last life, and two loops would double the
    // rays.
    checking.Stop();
    checking = StartRoutine(KeepChecking());
}

Routine EnemyVisibilityHandler::KeepChecking() {
    while (true) {
        const Ray ray{Position() + Forward() + gameObject->Up() * kRayHeight, -kUp};
        // The ray starts 4 units up and is 5 long, so it reaches 1 unit below the root. A miss
        // leaves the enemy as it was.
        if (const auto hit = Physics::Raycast(ray, kRayLength)) Show(hit->collider->Layer() != Constants::LOCKED_CHUNK);
        co_await Seconds(kCheckInterval + Random::Range(-kCheckJitter, kCheckJitter));
    }
}

void EnemyVisibilityHandler::Show(bool visible) {
    skinnedMeshRenderer->SetEnabled(visible);
    if (adornments) adornments->SetActive(visible);
}

}  // namespace game
