/*
 * Two skills hover with the character and, when their turn comes, show an effect and hurt the
 * living enemies in range after a short delay. The arrow rain strikes its targets one after
 * another in a routine, while the light burns them together in one delayed call.
 */
#include "combat/skills/AreaSkills.h"

#include "app/frame/Async.h"
#include "combat/RunAccess.h"
#include "combat/enemies/EnemyLife.h"

namespace game {
namespace {
constexpr float kHeight = 0.25F;
constexpr int kArrowDamage = 10;
constexpr float kArrowInterval = 0.02F;
constexpr int kLightDamage = 4;
}  // namespace

void ArrowRainCharacterSkill::OnDusk() {
    SpecialSkillBase::OnDusk();
    damageEffect->SetActive(false);
}

void ArrowRainCharacterSkill::OnDawn() {
    RechargeTimer = 0;
    SpecialSkillBase::OnDawn();
}

void ArrowRainCharacterSkill::OnFrame() {
    HoverOverPlayer(kHeight);
    if (TurnHasCome()) StartRoutine(Rain());
}

Routine ArrowRainCharacterSkill::Rain() {
    damageEffect->SetActive(true);
    Sounds().arrowRainSkill.Play2D();
    co_await Seconds(kFallTime);

    SmallList<EnemyLife, 96> targets;
    for (EnemyBehaviour* enemy : Helper::GetEnemiesInRange(Position(), kRadius)) targets.push_back(EnemyLife(*enemy));
    // The hits are spread over many frames and an enemy may be gone before its arrow, so each is
    // looked up again through its EnemyLife.
    for (const EnemyLife& target : targets) {
        EnemyBehaviour* enemy = target.Get();
        if (!enemy || !enemy->Alive()) continue;
        // On night index 3 an arrow deals 13.
        enemy->TakeDefaultDamage(run::NightIndex() + kArrowDamage);
        co_await Seconds(kArrowInterval);
    }
    RechargeTimer = 0;
}

void LightRadiationSpecialSkill::OnFrame() {
    HoverOverPlayer(kHeight);
    if (!TurnHasCome()) return;
    damageEffect->SetActive(true);
    RechargeTimer = 0;
    Async::DelayScaledTime(this, kSpreadTime, [this] { Burn(); });
}

void LightRadiationSpecialSkill::Burn() const {
    // The range is measured now, so an enemy that left during kSpreadTime is spared.
    for (EnemyBehaviour* enemy : Helper::GetEnemiesInRange(Position(), kRadius)) {
        if (enemy->Alive()) enemy->TakeDefaultDamage(run::NightIndex() + kLightDamage);
    }
}

}  // namespace game
