/*
 * Keeps the character's health, from the choice of character through skills and hits to death. A
 * hit that is survived grants a short immunity and, a moment later, sets off a blast that pushes
 * nearby enemies back. The frame update also runs the carrying half of the class, which handles
 * rope input before it lets go of drops that are too far away.
 */
#include "combat/player/PlayerBehaviour.h"

#include "app/camera/CameraRigManager.h"
#include "app/frame/App.h"
#include "app/frame/Async.h"
#include "app/frame/Constants.h"
#include "app/run/Game.h"
#include "app/run/Helper.h"
#include "app/sound/AudioDB.h"
#include "app/upgrades/UpgradesManager.h"
#include "combat/enemies/MaterialFlash.h"
#include "combat/enemies/effects/EnemyStatusVFX.h"
#include "combat/enemies/kinds/FusedEnemies.h"
#include "combat/player/PlayerArmsRigBehaviour.h"
#include "engine/core/Scenes.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "screens/prerun/GamePrepareCharacterSelection.h"
#include "world/daynight/DayNightManager.h"

namespace game {
namespace {
constexpr float kImmuneSeconds = 0.75F;
constexpr float kCounterBlastDelay = 0.15F;  // game seconds after the hit
constexpr float kCounterBlastRange = 6;
constexpr float kCounterBlastSpeed = 30;  // units a real second
constexpr float kCounterBlastForce = 100;
constexpr float kCounterBlastLift = 0.2F;

/// Every enemy that already burns dies, wherever it is, and those nearby catch fire.
void Ignite(const EnemyList& nearby) {
    // Old fires come first: if the nearby enemies were lit before this loop, it could find their
    // new fires and kill them too.
    for (const ZombieBurningVFX* fire : Game::Current()->vfxPool->gameObject->GetAllInChildren<ZombieBurningVFX>()) {
        EnemyBehaviour* burning = fire->Target();
        if (burning && burning->Alive()) burning->TakeDefaultDamage(burning->CurrentHealth);
    }
    for (EnemyBehaviour* enemy : nearby) {
        if (enemy->Alive()) enemy->SetOnFire();
    }
}
}  // namespace

void PlayerBehaviour::Init(const CharacterConfig* character) {
    armsRig = gameObject->Get<PlayerArmsRigBehaviour>();
    OnCharacterSelected(character);
    Game::Current()->skillsManager->OnSkillPurchased.Subscribe(this, &PlayerBehaviour::OnSkillPurchased);
    Scene::Ready(this, [this] {
        if (auto* page = FindInScene<GamePrepareCharacterSelection>(Search::IncludeInactive)) {
            page->OnCharacterSelected.Subscribe(this, &PlayerBehaviour::OnCharacterSelected);
        }
        // Nightfall unties every carried drop; grappling is also refused until day.
        Game::Current()->dayNightManager->OnDayToNightTransitionStarted.Subscribe(
            this, &PlayerBehaviour::ReleaseAllMaterials);
    });
    materialFlash = gameObject->GetInChildren<MaterialFlash>();
}

void PlayerBehaviour::OnCharacterSelected(const CharacterConfig* character) {
    config = character;
    skinnedMesh->mesh = character->mesh;
    cigar->SetActive(character->hasCigar);
    // Choosing a character refills its health, and the stat is cut down to whole hearts.
    CurrentHealth = MaxHealth = int(GetCurrentCharacterStatValue(CharacterStatName::MAX_HEALTH));
}

float PlayerBehaviour::GetCurrentCharacterStatValue(CharacterStatName statName) const {
    const float level = App::gameSaveData.GetCharacterStatCurrentUpgradeLevel(config->displayName, statName);
    return config->GetCharacterStat(statName).ValueAt(level);
}

float PlayerBehaviour::MoveSpeed() { return Helper::GetUpgradesAdjustedValue(UpgradeTypeEnum::Char_MoveSpeed); }

void PlayerBehaviour::OnSkillPurchased() {
    // A skill may cost hearts, but never the last: nothing would end the run.
    const int hearts = std::max(int(Helper::GetUpgradesAdjustedValue(UpgradeTypeEnum::Char_MaxHealth)), 1);
    if (hearts == MaxHealth) return;
    // Current health moves by one heart with the maximum: at 2 of 3 hearts, a skill that gives a
    // fourth leads to 3 of 4. The floor of 1 keeps a purchase from killing.
    if (Alive()) CurrentHealth = std::max(CurrentHealth + (hearts > MaxHealth ? 1 : -1), 1);
    MaxHealth = hearts;
    OnMaxHealthChanged.Raise();
}

void PlayerBehaviour::TakeDamage(int amount, bool isGivingUp) {
    if (!isGivingUp && IsImmuneToDamage()) return;
    // The damage must land before the test of Alive below, so that a fatal hit sets off no blast.
    // Giving up skips the immunity both ways: it is neither stopped by it nor grants it.
    Destructable::TakeDamage(amount);
    if (!isGivingUp) {
        immuneToDamageTimer = kImmuneSeconds;
        if (Alive()) Async::DelayScaledTime(this, kCounterBlastDelay, [this] { CounterBlast(); });
    }
    Sounds().playerDamageTaken.Play2D();
    if (CameraRigManager* rig = Game::Current()->CameraRigManager) rig->ShakeDamageTaken();
}

void PlayerBehaviour::CounterBlast() {
    const EnemyList nearby = Helper::GetEnemiesInRange(Position(), kCounterBlastRange);
    for (EnemyBehaviour* enemy : nearby) {
        if (!enemy->Alive() || dynamic_cast<ExplodingEnemyBehaviour*>(enemy)) continue;
        // The blast travels outwards as a wave: an enemy 3 units away is struck after 0.1 s, one
        // at the edge of the range after 0.2 s.
        const float delay = Distance(Position(), enemy->Position()) / kCounterBlastSpeed;
        Async::Delay(this, delay, [this, target = Ref(enemy)] {
            // The enemy may be destroyed before the wave arrives, hence the Ref. The push is
            // worked out on arrival, from where both stand by then.
            if (!target) return;
            const Vec3 away = Direction(Position(), target->Position()) + kUp * kCounterBlastLift;
            target->TakeBlastDamage(1, away * kCounterBlastForce, DamageType::Default);
        });
    }
    hitVfx->SetActive(true);
    // Ignites at once, without waiting for the wave.
    if (Helper::IsUpgradePurchased(UpgradeTypeEnum::Fire_IgniteEnemiesOnDamageTaken)) Ignite(nearby);
}

void PlayerBehaviour::Heal() {
    if (CurrentHealth >= MaxHealth) return;
    ++CurrentHealth;
    OnHealthChanged.Raise();
}

void PlayerBehaviour::Die() {
    Destructable::Die();
    // Keeps the dead body from being pushed or turned by physics.
    rb->constraints = Constraints::FreezeAll;
}

void PlayerBehaviour::OnFrame() {
    if (!Game::Current()) return;
    // Set ahead of the checks below, so shaders get the position while the game is paused or the
    // character is dead as well.
    Use<RenderSettings>().SetGlobalVector("_PlayerPosition", {Position() + kUp * 0.5F, 0});
    if (!Alive() || App::Paused()) return;

    if (Position().y > 0) gameObject->SetPosition(Flat(Position()));
    ProcessCarryInput();
    // Reached only in unpaused frames, so a pause does not use up the immunity.
    if (IsImmuneToDamage()) immuneToDamageTimer -= Time::Delta();
    ReleaseDistantMaterials();
}

}  // namespace game
