/*
 * Fills one reward row: the upgrade's name, and its amount coloured green or red.
 */
#include "screens/prompts/TotemStatsWidget.h"

#include "screens/hud/HudKit.h"

namespace game {

void TotemStatsWidget::Setup(const UpgradeReward& reward) const {
    statTitle->SetKey(NameOf(reward.upgradeType));
    // The doubled braces survive fmt as {0}, so an amount of 5 gives "5<size=12>{0}</size>".
    statNumber->SetKey(NameOf(reward.suffixType), fmt::format("{}<size=12>{{0}}</size>", reward.amount));
    statNumber->color = reward.isPositive ? App::Database->green : App::Database->red;
}

}  // namespace game
