/*
 * Shows an enemy's damage on a fixed set of numbers and keeps them above it while it lives. Once
 * no number is showing, the group detaches from the enemy and returns to its pool.
 */
#include "combat/enemies/feedback/EnemyDamageTextGroup.h"

#include "app/camera/CameraRigManager.h"
#include "app/run/Game.h"
#include "engine/render/Camera.h"
#include "screens/feedback/DamageFloatingInfo.h"

namespace game {
namespace {
bool Showing(const DamageFloatingInfo* number) { return number->gameObject->ActiveSelf(); }
}  // namespace

void EnemyDamageTextGroup::Setup(DamageType damageType, int amount, EnemyBehaviour* target) {
    // Numbers of a former enemy must not jump to the new one, so they are dropped before the move.
    if (enemy.Get() != target) {
        for (const DamageFloatingInfo* number : damageFloatingInfos) number->Deactivate();
        gameObject->SetPosition(target->vfxPoint() + kUp);
    }
    enemy = EnemyLife(*target);
    // With every number in use, the first in the list is restarted for the new hit.
    const auto idle = std::find_if_not(damageFloatingInfos.begin(), damageFloatingInfos.end(), Showing);
    gameObject->SetEuler({Game::Current()->CameraRigManager->Camera->gameObject->EulerAngles().x, 0, 0});
    (idle == damageFloatingInfos.end() ? damageFloatingInfos.front() : *idle)->Setup(damageType, amount);
}

void EnemyDamageTextGroup::OnEnemyDie() {
    EnemyBehaviour* body = enemy.Body();
    // The enemy may hold a different group by now, and that pointer must stay.
    if (body && body->damageTextGroup == this) body->damageTextGroup = nullptr;
    enemy = {};
}

void EnemyDamageTextGroup::OnFrame() {
    if (std::none_of(damageFloatingInfos.begin(), damageFloatingInfos.end(), Showing)) {
        OnEnemyDie();
        Deactivate();
    } else if (const EnemyBehaviour* living = enemy.Get()) {
        gameObject->SetPosition(living->vfxPoint() + kUp);
    }
}

}  // namespace game
