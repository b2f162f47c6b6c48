/*
 * Carries a blast outwards through enemies and trees. Spread() picks its enemies at once and books
 * a delayed hit for each, so that damage and push land when the wave arrives. SwingTrees() is a
 * separate call that sways nearby trees with a delay that likewise grows with distance.
 */
#include "combat/Blast.h"

#include "app/frame/Async.h"
#include "app/frame/Constants.h"
#include "app/run/Helper.h"
#include "combat/enemies/EnemyLife.h"
#include "engine/physics/Physics.h"
#include "world/resources/WoodResourceBehaviour.h"

namespace game {
namespace {
constexpr float kTreeReach = 8;
constexpr float kTreeWaveSpeed = 40;  // units a second

struct TreeQuery : System {
    std::vector<Collider*> trunks;
};
}  // namespace

void Blast::Spread(int damage) const {
    for (EnemyBehaviour* enemy : Helper::GetEnemiesInRange(centre, radius)) {
        if (catches && !catches(*enemy)) continue;
        const float distance = Distance(centre, enemy->Position());
        // The hit holds copies of the blast's values, since the Blast itself may be gone by then.
        // The strength is fixed by the distance at the start, but the direction is taken from
        // where the enemy is on impact. At speed 50, an enemy 10 units out is hit after 0.2
        // seconds.
        const auto hit = [life = EnemyLife(*enemy), then = afterHit, from = centre, upwards = lift,
                          strength = push(distance), damage] {
            EnemyBehaviour* reached = life.Get();
            if (!reached) return;
            const Vec3 away = Direction(from, reached->Position()) + kUp * upwards;
            reached->TakeBlastDamage(damage, away * strength, DamageType::Default);
            if (then) then(*reached);
        };
        Async::DelayScaledTime(enemy, distance / speed, hit);
    }
}

void SwingTrees(Vec3 centre, float (*degrees)(float distance)) {
    std::vector<Collider*>& trunks = Use<TreeQuery>().trunks;
    Physics::OverlapSphere(centre, kTreeReach, trunks, MaskOf(Constants::WOOD));
    for (const Collider* trunk : trunks) {
        auto* tree = trunk->gameObject->Get<WoodResourceBehaviour>();
        if (!tree || !tree->Alive() || !tree->treeModel) continue;
        const Vec3 place = tree->treeModel->Position();
        // The lower bound keeps the division below finite when a tree stands right at the centre.
        const float distance = std::max(Distance(place, centre), 1e-3F);
        // The second argument is 1.5 up to 5 units, 1.25 at 6, and 1 from 7.5 on. A tree 8 units
        // away starts after 0.2 seconds.
        tree->PlaySwingAnimation(Cross(Direction(place, centre), kUp) * degrees(distance),
                                 std::clamp(7.5F / distance, 1.F, 1.5F), distance / kTreeWaveSpeed);
    }
}

}  // namespace game
