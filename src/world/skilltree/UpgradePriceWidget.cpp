/*
 * Keeps three texts in step with the run's wood, stone and gold through their change events, and
 * writes a skill's prices in the same resources when it is handed a node.
 */
#include "world/skilltree/UpgradePriceWidget.h"

#include "app/run/Game.h"
#include "app/upgrades/BaseUpgrade.h"
#include "engine/ui/Text.h"
#include "world/resources/Resource.h"
#include "world/skilltree/SkillWidget.h"

namespace game {
namespace {

void ShowPrice(Text& text, const BaseUpgrade& skill, ResourceType type) {
    const auto price = std::ranges::find(skill.price, type, &ResourcePrice::resourceType);
    // A resource missing from the price and one with an amount of 0 both read as a dash; an amount
    // of 25 reads as 25.
    text.SetText(price != skill.price.end() && price->amount > 0 ? std::to_string(price->amount) : "-");
}

}  // namespace

void UpgradePriceWidget::OnCreate() {
    Scene::Ready(this, [this] {
        for (const ResourceType type : {ResourceType::wood, ResourceType::stone, ResourceType::gold}) {
            Game::Current()->GetResource(type).OnAmountChanged.Subscribe(this, &UpgradePriceWidget::RefreshAmounts);
        }
        // The events report only later changes, so the starting amounts are written here.
        RefreshAmounts();
    });
}

void UpgradePriceWidget::RefreshAmounts() const {
    const Game& run = *Game::Current();
    inventoryWoodAmount->SetNumber(run.Wood->Amount);
    inventoryMetalAmount->SetNumber(run.Stone->Amount);
    inventoryGoldAmount->SetNumber(run.Gold->Amount);
}

void UpgradePriceWidget::OnWidgetSelected(const SkillWidget& node) const {
    if (!node.skill) return;
    ShowPrice(*woodPriceAmount, *node.skill, ResourceType::wood);
    ShowPrice(*metalPriceAmount, *node.skill, ResourceType::stone);
    ShowPrice(*goldPriceAmount, *node.skill, ResourceType::gold);
}

}  // namespace game
