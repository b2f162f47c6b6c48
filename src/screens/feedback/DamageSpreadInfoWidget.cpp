/*
 * Picks the fire icon for fire and the frost icon for anything else, then rises.
 */
#include "screens/feedback/DamageSpreadInfoWidget.h"

#include "combat/enemies/DamageType.h"
#include "screens/hud/HudKit.h"

namespace game {

void DamageSpreadInfoWidget::Setup(DamageType damageType) {
    image->sprite = damageType == DamageType::Fire ? fire : frost;
    Rise(0.6F);
}

}  // namespace game
