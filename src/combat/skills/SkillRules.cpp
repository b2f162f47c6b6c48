/*
 * Gives skills shortcuts to the current run and a blast that travels outwards. SpreadBlast picks
 * its enemies at once, but each hit is delayed by distance.
 */
#include "combat/skills/SkillRules.h"

#include "app/frame/Async.h"
#include "app/run/Game.h"
#include "combat/enemies/EnemyLife.h"
#include "engine/physics/Physics.h"
#include "world/daynight/DayNightManager.h"

namespace game::skills {
namespace {
constexpr float kBlastSpeed = 50;
constexpr float kBlastForce = 200;
}  // namespace

PlayerBehaviour& Player() { return *Game::Current()->playerBehaviour; }
bool IsDay() { return Game::Current()->dayNightManager->IsDay; }
int NightIndex() { return Game::Current()->dayNightManager->DayIndex; }

EnemyBehaviour* ClosestEnemy(Vec3 origin, std::span<EnemyBehaviour* const> ignored) {
    return Helper::FindClosestEnemy(origin, ignored, kUnlimited);
}

void SpreadBlast(const Blast& blast, int damage, BlastHit hit) {
    for (EnemyBehaviour* enemy : Helper::GetEnemiesInRange(blast.centre, blast.radius)) {
        const float distance = Distance(blast.centre, enemy->Position());
        // A falloff of 10 at distance 3 gives 200 - 90 = 110. Strength uses the distance at the
        // start, direction the enemy's place on arrival.
        const float strength = kBlastForce - blast.falloff * distance * distance;
        // An enemy 5 units away is hit after 0.1 s.
        Async::DelayScaledTime(
            enemy, distance / kBlastSpeed,
            [hit, life = EnemyLife(*enemy), centre = blast.centre, lift = blast.lift, strength, damage] {
                // The enemy may be gone by the time the wave arrives; then the hit is dropped.
                if (EnemyBehaviour* reached = life.Get()) {
                    hit(*reached, (Direction(centre, reached->Position()) + kUp * lift) * strength, damage);
                }
            });
    }
}

}  // namespace game::skills
