/*
 * Keeps one node of the skill tree in step with purchases and selection. Whether it is locked,
 * bought or affordable is worked out afresh from the skills manager and the resources at each
 * query, so only the selection is stored here. While enabled, the node listens for purchases and
 * repaints when its own skill or one of its prerequisites is bought. It also passes its button's
 * selection on as an event, and selecting it starts an endless pulse.
 */
#include "world/skilltree/SkillWidget.h"

#include "app/controls/UIButton.h"
#include "app/frame/App.h"
#include "app/run/Game.h"
#include "app/upgrades/UpgradesManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "world/resources/Resource.h"

namespace game {
namespace {

constexpr Color kLockedGrey = Color::Hex(0x5A5A5A);
constexpr Color kBoughtGlow = Color::Hex(0xFADC46, 220.F / 255);
constexpr Color kGlow = kWhite.WithAlpha(220.F / 255);

}  // namespace

bool SkillWidget::IsPurchased() const { return skill && Game::Current()->skillsManager->IsPurchased(*skill); }

bool SkillWidget::IsLocked() const {
    // A node without prerequisites is never locked; otherwise one bought prerequisite is enough.
    return !unlockToPurchase.empty() && std::ranges::none_of(unlockToPurchase, &SkillWidget::IsPurchased);
}

bool SkillWidget::HaveEnoughCurrencyToPurchase() const {
    // Each price must be covered on its own. A skill with no prices passes, while a node without a
    // skill fails.
    return skill && std::ranges::all_of(skill->price, [](const ResourcePrice& price) {
               return Game::Current()->GetResource(price.resourceType).CanAfford(price.amount);
           });
}

bool SkillWidget::CanPurchase() const { return !IsLocked() && HaveEnoughCurrencyToPurchase() && !IsPurchased(); }

void SkillWidget::SetSelected(bool selected) {
    // Repeating the present state must not restart the tweens.
    if (Selected == selected) return;
    Selected = selected;
    GameObject& node = *rectTransform->gameObject;
    // The pulse loops forever, so this is what ends it on deselection; the tween below then brings
    // the node back to its resting scale.
    KillTweens(&node);
    const Tween scaling = TweenScale(node, kScale, selected ? 0.12F : 0.08F).SetEase(Ease::InSine).InRealTime();
    if (selected) {
        // The pulse waits for the scaling to finish, so that the two do not drive the scale at
        // once.
        scaling.OnComplete([&node] {
            PunchScale(node, kOne * 0.05F, 1.7F, 0, 0).SetEase(Ease::Linear).SetLoops(Tween::kForever).InRealTime();
        });
    } else {
        // Progress that was under way is dropped when the node loses the selection.
        unlockProgressImage->fillAmount = 0;
    }
    SetWidgetColor();
}

void SkillWidget::Setup() {
    skillIcon->color = outlineImage->color = skill ? kWhite : kLockedGrey;
    canvasGroup->alpha = skill ? 1 : 0.5F;
    gameObject->name = skill ? skill->id : "UpgradeWidget_Null";
    skillIcon->sprite = skill ? skill->sprite : lockedSprite;
    button->SetEnabled(true);
}

void SkillWidget::OnEnable() {
    Game::Current()->skillsManager->OnSkillPurchased.Subscribe(this, &SkillWidget::OnSkillPurchased);
    button->OnSelected.Subscribe(this, [this] { OnWidgetSelected.Raise(*this); });
    SetCanAffordIndicator();
}

void SkillWidget::OnDisable() {
    // The game may already be gone when the node is disabled, and its manager with it.
    if (const Game* run = Game::Current()) run->skillsManager->OnSkillPurchased.Unsubscribe(this);
    button->OnSelected.Unsubscribe(this);
    unlockParticles->SetActive(false);
}

void SkillWidget::OnSkillPurchased(const BaseUpgrade& bought) {
    const bool own = &bought == skill;
    // A bought prerequisite can open this node, so its colours change as well as those of the node
    // that was bought.
    if (own || std::ranges::count(unlockToPurchase, &bought, &SkillWidget::skill) > 0) SetWidgetColor();
    if (own) {
        unlockParticles->SetActive(true);
        PunchScale(*skillIcon->gameObject, kOne * 1.1F, 0.25F).SetEase(Ease::OutSine).InRealTime();
    }
    // Done after any purchase, related or not, because paying for one skill can put another out of
    // reach.
    SetCanAffordIndicator();
}

void SkillWidget::SetCanAffordIndicator() const {
    canAffordIndicator->gameObject->SetActive(skill && !IsLocked() && !IsPurchased());
    // The indicator shows only on open, unbought nodes, so there the colour depends on the price
    // alone.
    canAffordIndicator->color = CanPurchase() ? App::Database->green : App::Database->red;
}

void SkillWidget::SetWidgetColor() const {
    const DatabaseConfig& colors = *App::Database;
    const bool locked = IsLocked();
    // Locked outranks bought. The outline then puts selection above both: a bought node rests in
    // yellow and turns purple while selected.
    const Color resting = locked ? kLockedGrey : IsPurchased() ? colors.yellow : colors.white;
    skillIcon->color = locked ? kLockedGrey : kWhite;
    outlineImage->color = Selected ? colors.purple : resting;
    selectionGlow->SetActive(Selected && skill);
    selectionGlowImage->color = Selected && IsPurchased() ? kBoughtGlow : kGlow;
}

}  // namespace game
