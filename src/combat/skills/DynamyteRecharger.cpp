/*
 * Charges a timer while dynamite is unlocked and the gun is equipped, then throws one to three
 * sticks and starts again. Nightfall empties the timer, and both nightfall and purchases reread
 * the interval, so upgrades take effect there. Throw launches the first stick at once and
 * schedules the others, each through ThrowStick.
 */
#include "combat/skills/DynamyteRecharger.h"

#include "app/upgrades/UpgradesManager.h"
#include "combat/RunAccess.h"
#include "combat/player/PlayerItemSwitcher.h"
#include "combat/player/PlayerLookPoint.h"
#include "combat/skills/DynamiteBehaviour.h"

namespace game {
namespace {

constexpr float kStickInterval = 0.3F;
constexpr float kHandHeight = 2;
constexpr float kAimHeight = 2.5F;

/// How far to the right of the aim point each stick of a throw goes.
std::span<const float> StickOffsets() {
    static constexpr std::array<float, 1> kOneStick{0};
    static constexpr std::array<float, 2> kTwoSticks{-2, 2};
    static constexpr std::array<float, 3> kThreeSticks{-3, 0, 3};
    // The larger upgrade is tested first, so it wins when both are bought.
    if (run::Bought(UpgradeTypeEnum::Exp_DynamiteThreeSticks_Unlock)) return kThreeSticks;
    if (run::Bought(UpgradeTypeEnum::Exp_DynamiteTwoSticks_Unlock)) return kTwoSticks;
    return kOneStick;
}

float ThrowInterval() { return run::Stat(UpgradeTypeEnum::Exp_DynamiteThrowInterval); }

}  // namespace

void DynamyteRecharger::OnCreate() {
    Scene::Ready(this, [this] {
        Game::Current()->dayNightManager->OnNightStarted.Subscribe(this, &DynamyteRecharger::OnNightStarted);
        Game::Current()->skillsManager->OnSkillPurchased.Subscribe(this, &DynamyteRecharger::OnSkillPurchased);
    });
}

void DynamyteRecharger::OnNightStarted() {
    RechargeTimer = 0;
    RechargeTimeTarget = ThrowInterval();
}

void DynamyteRecharger::OnSkillPurchased() {
    unlocked = run::Bought(UpgradeTypeEnum::Exp_DynamiteUnlock);
    RechargeTimeTarget = ThrowInterval();
    if (unlocked && RechargeTimer != RechargeTimeTarget) RechargeTimer = 0;
}

void DynamyteRecharger::OnFrame() {
    // Putting the gun away only pauses the charge; the seconds gathered so far are kept.
    if (!unlocked || !Game::Current() || run::Player().itemSwitcher->EquippedItem != PlayerItem::Gun) return;
    if (RechargeTimer < RechargeTimeTarget) RechargeTimer += Time::Delta();
    if (RechargeTimer >= RechargeTimeTarget) Throw();
}

void DynamyteRecharger::Throw() {
    RechargeTimer = 0;
    const std::span<const float> offsets = StickOffsets();
    ThrowStick(offsets.front());
    for (size_t i = 1; i < offsets.size(); ++i) {
        // Three sticks leave at 0, 0.3 and 0.6 s. The offset is captured by value, since the loop
        // variable is gone by then.
        Async::DelayScaledTime(this, kStickInterval * float(i),
                               [this, sideways = offsets[i]] { ThrowStick(sideways); });
    }
}

void DynamyteRecharger::ThrowStick(float sideways) const {
    // The aim is read as each stick leaves, so later sticks follow a player who has turned. An
    // offset of -2 lands two units left of the aim point, and the target height is fixed whatever
    // the aim's own height.
    const GameObject& aim = *run::Player().lookPoint->gameObject;
    run::Bullets()
        .TakeAt<DynamiteBehaviour>(Position() + kUp * kHandHeight)
        .Setup(WithY(aim.Position() + aim.Right() * sideways, kAimHeight));
}

}  // namespace game
