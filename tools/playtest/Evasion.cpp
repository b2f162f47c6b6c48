/*
 * Looks ahead 1.2 seconds, in six steps, for each of eight headings and for standing still, and
 * picks the one with the lowest cost. SeeThreats takes one snapshot of what to avoid or fetch.
 * CostOf then moves the player and its own copy of those threats together, and adds up Danger and
 * the lack of room at each step. Nothing is kept between calls; the caller passes its current
 * heading back in.
 */
#include "playtest/Evasion.h"

#include "app/data/DifficultyConfig.h"
#include "app/run/Game.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/enemies/RagdollBehaviour.h"
#include "combat/enemies/attacks/EnemyProjectileBehaviour.h"
#include "combat/enemies/attacks/LineAOEVisual.h"
#include "combat/enemies/kinds/FusedEnemies.h"
#include "combat/player/PlayerBehaviour.h"
#include "combat/player/PlayerMovement.h"
#include "engine/physics/Collider.h"
#include "world/loot/Pickup.h"

namespace game::playtest {
namespace {

constexpr float kStep = 0.2F;  // seconds
constexpr int kSteps = 6;
constexpr float kSight = 12;
constexpr float kSmashLength = 7;

/// Something to keep `reach` away from. A negative weight attracts.
struct Threat {
    Vec3 position;
    float reach;
    float weight = 1;
    float chaseSpeed = 0;
    Vec3 velocity = kZero;
};

std::vector<Threat> SeeThreats(const Game& run) {
    const PlayerBehaviour& player = *run.playerBehaviour;
    std::vector<Threat> threats;
    for (const EnemyBehaviour* enemy : run.enemyManager->aliveEnemies) {
        if (enemy->DistanceToPlayer() > kSight || enemy->ragdollBehaviour->CurrentState != RagdollState::Standing)
            continue;
        const auto* fused = dynamic_cast<const FusedEnemyBehaviour*>(enemy);
        // An enemy whose explosion has begun gets no chase speed, so it is predicted to stay where
        // it is.
        const bool still = fused && fused->explodeSequenceTriggered;
        threats.push_back({Flat(enemy->Position()), fused ? 2.6F : 1.7F, 1, still ? 0 : enemy->config->moveSpeed});
    }
    for (const auto* shot : run.bulletPool->gameObject->GetAllInChildren<EnemyProjectileBehaviour>()) {
        if (shot->mainCollider->Enabled())
            threats.push_back({Flat(shot->Position()), 1.1F, 2, 0, shot->Forward() * shot->bulletSpeed});
    }
    for (const GameObject* effect : run.vfxPool->gameObject->Children()) {
        if (!effect->ActiveSelf()) continue;
        if (effect->Get<DamagePickup>()) threats.push_back({Flat(effect->Position()), 1.2F});
        if (effect->Get<HealthPickup>() && player.CurrentHealth < player.MaxHealth)
            threats.push_back({Flat(effect->Position()), 0, -1});
        const auto* smash = effect->Get<LineAOEVisual>();
        // One threat per unit of length, seven in all; with a reach of 1.4 they overlap into a
        // closed strip.
        for (int along = 1; smash && !smash->particleSystemObject->ActiveSelf() && along <= int(kSmashLength);
             ++along) {
            threats.push_back({Flat(effect->Position() + effect->Forward() * float(along)), 1.4F, 0.6F});
        }
    }
    return threats;
}

float Danger(const Threat& threat, float distance) {
    // Only the sign of a negative weight matters: the pull is 0.25 per unit of distance whatever
    // its size.
    if (threat.weight < 0) return 0.25F * distance;
    const float gap = std::max(distance - threat.reach, -1.F);
    // With a reach of 1.7 and a weight of 1, a distance of 2.2 costs 2, the rim 8 and a distance
    // of 1.2 costs 12. The cost keeps rising for one unit inside the rim, so even there the way
    // out scores better.
    return threat.weight * (gap < 0 ? 8 - 8 * gap : 8 / ((1 + 2 * gap) * (1 + 2 * gap)));
}

float CostOf(Vec3 heading, const Terrain& terrain, std::vector<Threat> threats) {
    const PlayerBehaviour& player = *Game::Current()->playerBehaviour;
    const Vec3 stride = heading * (player.playerMovement->ControllerMoveSpeed() * kStep);
    Vec3 position = Flat(player.Position());
    float cost = 0;
    for (int step = 0; step < kSteps; ++step) {
        // A step that ends on or passes through closed ground leaves the player in place. The
        // first is judged by its end alone, so closed ground right beside the player does not rule
        // a heading out.
        if (terrain.Room(position + stride) > 0 && (step == 0 || terrain.Room(position + stride / 2.F) > 0))
            position += stride;
        float now = 0.6F / (0.5F + terrain.Room(position));
        for (Threat& threat : threats) {
            threat.position =
                MoveTowards(threat.position + threat.velocity * kStep, position, threat.chaseSpeed * kStep);
            now += Danger(threat, Distance(threat.position, position));
        }
        // The weight falls from 1 to 0.5 over the six steps, so danger now outweighs the same
        // danger later.
        cost += now * (1 - 0.1F * float(step));
    }
    // The edge of the bought land is a corner to be caught in.
    return cost + 0.12F * Length(position);
}

}  // namespace

Vec3 SafestHeading(const Terrain& terrain, Vec3 currentHeading) {
    const std::vector<Threat> threats = SeeThreats(*Game::Current());
    Vec3 best = kZero;
    float lowest = CostOf(best, terrain, threats);
    for (int way = 0; way < 8; ++way) {
        const Vec3 heading = Yaw(45 * float(way)) * kForward;
        // Keeping the heading adds nothing, a right angle 0.2 and turning back 0.4, which damps
        // dithering between nearly equal ways.
        const float cost = CostOf(heading, terrain, threats) + 0.2F * (1 - Dot(heading, currentHeading));
        if (cost < lowest) std::tie(lowest, best) = std::pair(cost, heading);
    }
    return best;
}

}  // namespace game::playtest
