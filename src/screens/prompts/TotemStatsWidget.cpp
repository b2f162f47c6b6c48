#include "screens/prompts/TotemStatsWidget.h"

#include "screens/hud/HudKit.h"

namespace game {

void TotemStatsWidget::Setup(const UpgradeReward& reward) const {
    statTitle->SetKey(NameOf(reward.upgradeType));
    statNumber->SetText(fmt::format("{}<size=12>{}</size>", reward.amount, Translate(NameOf(reward.suffixType))));
    statNumber->color = reward.isPositive ? App::Database->green : App::Database->red;
}

}  // namespace game
