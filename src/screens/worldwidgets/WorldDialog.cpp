/*
 * Takes floating widgets from the dialog's pool and hands each one its content through Setup, so
 * callers need not know the widget types.
 */
#include "screens/worldwidgets/WorldDialog.h"

#include "combat/enemies/EnemyBehaviour.h"
#include "combat/enemies/feedback/EnemyDamageTextGroup.h"
#include "screens/hud/HudKit.h"
#include "screens/worldwidgets/ResourceFloatingInfo.h"
#include "screens/worldwidgets/ResourceGrappleInfoWidget.h"

namespace game {

void WorldDialog::ShowDamageText(DamageType damageType, int amount, EnemyBehaviour* enemy) const {
    // The enemy keeps its text group between hits, so later damage goes to the same widget and
    // another is taken only when it holds none.
    if (!enemy->damageTextGroup) enemy->damageTextGroup = &floatingTextPool->Take<EnemyDamageTextGroup>();
    enemy->damageTextGroup->Setup(damageType, amount, enemy);
}

void WorldDialog::ShowResourceAdditionText(int amount, const Sprite* materialIcon) const {
    floatingTextPool->Take<ResourceFloatingInfo>().Setup(amount, materialIcon);
}

void WorldDialog::ShowResourceGrappleLimitText(const GameObject* carrier) const {
    floatingTextPool->Take<ResourceGrappleInfoWidget>().Setup(carrier);
}

}  // namespace game
