/*
 * Turns upgrade data into the text that explains skills. One widget shows the present value of a
 * statistic, with special cases for unlocks that have no plain number of their own. The title
 * widget takes a selected node, decides whether its skill is bought, is an unlock or is an
 * ordinary purchase, and hands each reward to a row set up for that case. The rows share two
 * helpers: the first stores the reward and shows or hides the parts, and the second prints the
 * stored amount, so they must run in that order.
 */
#include "world/skilltree/SkillInfoWidgets.h"

#include "app/frame/App.h"
#include "app/run/Game.h"
#include "app/run/Helper.h"
#include "app/upgrades/UpgradesManager.h"
#include "engine/ui/Ui.h"
#include "world/skilltree/SkillWidget.h"

namespace game {
namespace {

using enum UpgradeTypeEnum;

constexpr float kUnitSize = 0.8F;  // of the number's

float Rounded(float value) { return Helper::RoundToDecimals(value, 2); }

int StickCount() {
    const UpgradesManager& skills = *Game::Current()->skillsManager;
    // The larger unlock is tested first, so owning both gives 3; the smaller alone gives 2, and
    // neither gives 1.
    if (skills.GetPurchasedRewards(Exp_DynamiteThreeSticks_Unlock).size() == 1) return 3;
    return skills.GetPurchasedRewards(Exp_DynamiteTwoSticks_Unlock).size() == 1 ? 2 : 1;
}

}  // namespace

void StatCurrentInfo::Setup(UpgradeTypeEnum type) const {
    if (type == Exp_DynamiteUnlock) {
        statTitle->SetKey("DYNAMITE_STICKS");
        statNumber->SetNumber(StickCount());
    } else if (type == Mystic_AutoDestroyResourceUnlock) {
        statTitle->SetKey(NameOf(type));
        statNumber->SetText("");
    } else if (type == Mystic_EnemyDropStoneUnlock || type == Mystic_EnemyDropWoodUnlock) {
        // The unlock itself is only a switch, so the row names and shows the drop chance that
        // belongs to it.
        const auto chance =
            type == Mystic_EnemyDropStoneUnlock ? Mystic_EnemyDropStoneChance : Mystic_EnemyDropWoodChance;
        statTitle->SetKey(NameOf(chance));
        statNumber->Format("{}{}", Helper::GetStatBaseValue(chance), Helper::GetStatSuffix(chance));
    } else {
        statTitle->SetKey(NameOf(type));
        statNumber->Format("{}<size=14>{}</size>", Rounded(Helper::GetUpgradesAdjustedValue(type)),
                           Helper::GetStatSuffix(type));
    }
    // Asked of the type passed in, not of the chance shown in its place, so the lock follows the
    // unlock.
    const bool unlocked = Helper::IsCurrentStatPreviewUnlocked(type);
    lockedObject->SetActive(!unlocked);
    canvasGroup->alpha = unlocked ? 1 : 0.8F;
    // The texts above may have changed width, so the layout is rebuilt last.
    RebuildLayout(*rectTransform);
}

void StatsValuesWidget::Describe(const UpgradeReward& reward, bool withComparison) {
    upgradeReward = reward;
    descriptionText->SetKey(NameOf(reward.upgradeType));
    // Yellow marks a reward without an amount, shown without comparison. Its number block is then
    // hidden, leaving the description alone.
    descriptionText->color = withComparison || reward.amount != 0 ? App::Database->white : App::Database->yellow;
    increaseInfoObject->SetActive(reward.amount != 0);
    for (GameObject* part : {arrow, currentAmountText->gameObject, increaseAmountText->gameObject}) {
        part->SetActive(withComparison);
    }
}

void StatsValuesWidget::ShowAmount(Text& text, bool withSign, Color color) const {
    text.color = color;
    // The doubled braces come out as a literal {0}, left for the suffix. An amount of 20 with a
    // sign at font size 30 gives "+20<size=24>{0}</size>". A negative amount brings its own minus,
    // so only positive ones get a prefix.
    text.SetKey(NameOf(upgradeReward.suffixType),
                fmt::format("{}{}<size={}>{{0}}</size>", withSign && upgradeReward.amount > 0 ? "+" : "",
                            Rounded(upgradeReward.amount), text.fontSize * kUnitSize));
    RebuildLayout(*descriptionText);
}

void StatsValuesWidget::SetupNotPurchasedSkill(const UpgradeReward& reward) {
    Describe(reward, true);
    currentAmountText->Format("{}", Rounded(Helper::GetUpgradesAdjustedValue(reward.upgradeType)));
    previewAmountText->Format("{}", Rounded(Helper::GetUpgradePreviewValue(reward)));
    previewAmountText->color = App::Database->white;
    // The colour follows the reward's own flag and not its sign, since a lower value can be the
    // better one.
    ShowAmount(*increaseAmountText, true, reward.isPositive ? App::Database->green : App::Database->red);
}

void StatsValuesWidget::SetupPurchasedSkill(const UpgradeReward& reward) {
    Describe(reward, false);
    // Without a comparison the preview text is the only number left visible, so it carries the
    // amount itself.
    ShowAmount(*previewAmountText, true, App::Database->white);
}

void StatsValuesWidget::SetupUnlockableNotPurchasedSkill(const UpgradeReward& reward) {
    Describe(reward, false);
    ShowAmount(*previewAmountText, false, App::Database->textWhiteTransparent);
}

void SkillTitleInfoWidget::OnWidgetSelected(const SkillWidget& node) const {
    // An empty place has nothing to explain, so the previous texts stay.
    if (!node.skill) return;
    const BaseUpgrade& skill = *node.skill;
    skillTitleText->SetKey(Use<Localization>().Has(skill.title) ? std::string_view(skill.title) : "");
    skillImage->sprite = skillBackgroundImage->sprite = skill.sprite;

    const bool bought = node.IsPurchased();
    // The first reward decides for the whole skill: an amount of 0 marks an unlock. A skill must
    // therefore have at least one reward, or front() has nothing to read.
    const bool unlocks = !bought && skill.upgradeRewards.front().amount == 0;
    const auto rewards = unlocks ? Helper::GetUnlockUpgradesReward(skill.upgradeRewards) : skill.upgradeRewards;
    // The loop runs over the rows, not the rewards: with three rows and two rewards the third is
    // hidden, and rewards beyond the last row are not shown.
    for (size_t i = 0; i < statValues.size(); ++i) {
        StatsValuesWidget& row = *statValues[i];
        row.gameObject->SetActive(i < rewards.size());
        if (i >= rewards.size()) continue;
        if (bought) {
            row.SetupPurchasedSkill(rewards[i]);
        } else if (unlocks) {
            row.SetupUnlockableNotPurchasedSkill(rewards[i]);
        } else {
            row.SetupNotPurchasedSkill(rewards[i]);
        }
    }
}

}  // namespace game
