/*
 * Drives a shrine's card from setup to unlock. Setup binds the shrine and fills the card but
 * leaves it transparent until SetVisible fades it in. From then on OnFrame keeps the card above
 * the shrine and turns a held submit into progress, which calls Unlock on the shrine when full. A
 * press that cannot be paid for takes the separate SubmitStarted path and flashes the prices
 * instead.
 */
#include "screens/prompts/TotemWidget.h"

#include "app/input/InputManager.h"
#include "app/run/Helper.h"
#include "screens/hud/HudKit.h"
#include "screens/hud/PlayerInfoDialog.h"
#include "screens/prompts/ResourceInfoWidget.h"
#include "screens/prompts/TotemStatsWidget.h"
#include "world/loot/TotemObject.h"
#include "world/resources/Resource.h"

namespace game {
namespace {

// At 0.8 a second a full hold takes 1 / 0.8 = 1.25 seconds.
constexpr float kFillRate = 0.8F;  // of the whole hold, each second

}  // namespace

void TotemWidget::Setup(TotemObject* shrine) {
    totem = shrine;
    const BaseUpgrade& skill = *shrine->upgrade;
    titleText->SetKey(skill.title);
    artImage->sprite = skill.sprite;
    // All chips go off first, so that only resources in this skill's price come back on.
    for (const ResourceInfoWidget* chip : {skullPrice, woodPrice, rockPrice}) chip->Deactivate();
    for (const ResourcePrice& price : skill.price) {
        if (const ResourceInfoWidget* chip = ChipFor(price.resourceType)) {
            chip->gameObject->SetActive(true);
            chip->SetResourceAmount(price.amount);
        }
    }
    // Rows beyond the skill's rewards are switched off: with four rows and two rewards, rows 2 and
    // 3 are hidden. Rewards beyond the last row are not shown.
    for (size_t i = 0; i < statCurrentInfo.size(); ++i) {
        const bool used = i < skill.upgradeRewards.size();
        statCurrentInfo[i]->gameObject->SetActive(used);
        if (used) statCurrentInfo[i]->Setup(skill.upgradeRewards[i]);
    }
    canvasGroup->alpha = 0;
}

void TotemWidget::SetVisible(bool visible) const {
    Refade(*canvasGroup, visible ? 1 : 0, 0.06F);
    // The collect button is the only submit that a finger has.
    if (const auto* hud = App::UIManager()->GetDialog<PlayerInfoDialog>()) hud->ShowCollectButton(visible && Offered());
}

void TotemWidget::OnEnable() {
    InputManager::Instance->submitInputAction.Started.Subscribe(this, &TotemWidget::SubmitStarted);
}

void TotemWidget::OnDisable() {
    // The input manager can already be gone when this card is disabled.
    if (InputManager::Instance) InputManager::Instance->submitInputAction.Started.Unsubscribe(this);
}

void TotemWidget::OnFrame() {
    if (!totem) return;
    rectTransform->SetAnchoredPosition(Helper::ConvertWorldPositionToCanvasAnchorPosition(totem->Position() + kUp));
    // Letting go, or losing the offer, drops the progress to zero at once; a hold cannot be
    // resumed halfway.
    if (!InputManager::Instance->submitInputAction.IsPressed() || !Offered()) {
        unlockProgress = 0;
    } else if (CanAfford()) {
        unlockProgress += kFillRate * Time::Delta();
        if (unlockProgress >= 1) {
            priceInfoGameObject->SetActive(false);
            totem->Unlock();
            unlockProgress = 0;
        }
    }
    progressImage->fillAmount = unlockProgress;
}

ResourceInfoWidget* TotemWidget::ChipFor(ResourceType type) const {
    switch (type) {
        case ResourceType::soul: return skullPrice;
        case ResourceType::wood: return woodPrice;
        case ResourceType::stone: return rockPrice;
        default: return nullptr;
    }
}

bool TotemWidget::Offered() const { return totem && !totem->IsUnlocked && totem->PlayerInRange; }

// Every price must be covered. A resource that has no chip counts as affordable, in step with
// Setup, which does not show it. Reads the shrine without a check, so callers test the shrine or
// Offered first.
bool TotemWidget::CanAfford() const {
    const auto& prices = totem->upgrade->price;
    return std::all_of(prices.begin(), prices.end(), [this](const ResourcePrice& price) {
        return !ChipFor(price.resourceType) || Game::Current()->GetResource(price.resourceType).CanAfford(price.amount);
    });
}

// Runs once per press, so holding submit flashes the prices a single time.
void TotemWidget::SubmitStarted() const {
    if (!App::Paused() && Offered() && !CanAfford()) CannotAffordClicked();
}

void TotemWidget::CannotAffordClicked() const {
    for (const ResourceInfoWidget* chip : {skullPrice, woodPrice, rockPrice}) chip->FlashRed();
}

}  // namespace game
