/*
 * Holds the health and drop rules that harvestable nodes share. Init rolls the health from the
 * node's position, so it must run after the node is placed. Tool hits round the damage to whole
 * points, and a nearly spent node may then be finished off by a purchased upgrade.
 */
#include "world/resources/ResourceBehaviour.h"

#include "app/frame/Async.h"
#include "app/run/DifficultyManager.h"
#include "app/run/Game.h"
#include "app/run/Helper.h"

namespace game {
namespace {

constexpr int kTutorialHealth = 80;
constexpr int kTutorialDrops = 6;
constexpr int kToughDistance = 19;  // from here outwards, nodes gain health with the distance
constexpr int kHealthPerUnit = 2;
constexpr int kHealthSpread = 5;
constexpr int kAutoDestroyHealth = 9;
constexpr float kAutoDestroyDelay = 0.2F;  // seconds

// The chance falls with the chapter index: certain at 0, then 70, 50, 20 up to index 5, 15 up to
// index 9, and none beyond.
bool RollBonusDrop(int chapter) {
    if (chapter == 0) return true;
    if (chapter == 1) return Helper::RollChance(70);
    if (chapter == 2) return Helper::RollChance(50);
    if (chapter <= 5) return Helper::RollChance(20);
    return chapter <= 9 && Helper::RollChance(15);
}

}  // namespace

void ResourceBehaviour::Init() {
    criticalHit = false;
    const int distance = FloorToInt(Length(Position()));
    // The bonus starts with a jump: nothing at distance 18, but 38 at distance 19.
    const int bonus = distance >= kToughDistance ? kHealthPerUnit * distance : 0;
    MaxHealth =
        tutorialResource ? kTutorialHealth : baseHealth + bonus + Random::Range(-kHealthSpread, kHealthSpread + 1);
    CurrentHealth = MaxHealth;
}

void ResourceBehaviour::TakeHarvestDamage() {
    TakeDamage(FloorToInt(Helper::GetUpgradesAdjustedValue(UpgradeTypeEnum::Char_PickaxeDamage)));
}

void ResourceBehaviour::PlayDieAnimation(const Callback& onCompleted) {
    if (onCompleted) onCompleted();
}

void ResourceBehaviour::TakeToolHit(float damage) {
    const int whole = FloorToInt(damage);
    // With 21 health, a hit of 20 would leave one point, so it deals 21.
    TakeDamage(CurrentHealth - whole == 1 ? whole + 1 : whole);
}

void ResourceBehaviour::ScheduleAutoDestroy() {
    if (CurrentHealth > kAutoDestroyHealth) return;
    if (!Helper::IsUpgradePurchased(UpgradeTypeEnum::Mystic_AutoDestroyResourceUnlock)) return;
    // The remaining health is read when the delay ends, so hits in between are counted. The flag
    // is set before the damage so that whatever reacts to it can tell.
    Async::DelayScaledTime(this, kAutoDestroyDelay, [this] {
        criticalHit = true;
        TakeDamage(CurrentHealth);
    });
}

int ResourceBehaviour::RollDropCount() const {
    const bool bonus = RollBonusDrop(Game::Current()->difficultyManager->SelectedDifficultyIndex);
    // A tutorial node gives its fixed number whatever the roll says.
    return tutorialResource ? kTutorialDrops : resourceDropAmount + int(bonus);
}

}  // namespace game
