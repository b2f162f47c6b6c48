#pragma once

#include <span>
#include <string>
#include <vector>

#include "app/Prelude.h"
#include "app/data/CharacterConfig.h"
#include "app/data/GunConfig.h"
#include "app/upgrades/BaseUpgrade.h"
#include "engine/core/SmallList.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace game {

class EnemyBehaviour;

/// Holds a crowded night without allocating.
using EnemyList = SmallList<EnemyBehaviour*, 96>;

/// Rules that every part of the game shares.
namespace Helper {

/// `chance` is a percentage.
bool RollChance(float chance);
/// The nearest visible, living enemy; null by day. A later one must be more than 0.4 nearer to win.
EnemyBehaviour* FindClosestEnemy(Vec3 origin, std::span<EnemyBehaviour* const> ignoreEnemies, float range);
/// Every enemy whose root collider reaches into the sphere, the dead too.
EnemyList GetEnemiesInRange(Vec3 originPosition, float range);

bool IsVector3OnScreen(Vec3 worldPosition, const Camera& camera);
/// With a margin in viewport units; the bottom edge reaches 0.3 further.
bool IsVector3OnScreen(Vec3 worldPosition, const Camera& camera, Vec2 screenOffset);
/// On the run's canvas, whose centre is (0, 0).
Vec2 ConvertWorldPositionToCanvasAnchorPosition(Vec3 worldPosition);
bool IsVector3WithinDeviation(Vec3 vectorA, Vec3 vectorB, float deviation);

/// segments + 1 points, whose top is 1.5 times `height` above the midpoint.
using Path = SmallList<Vec3, 12>;
Path GetParabolicPath(Vec3 start, Vec3 end, float height, float xOffset, int segments);
Path GetParabolicPathHorizontal(Vec3 start, Vec3 end, float height, float yOffset, int segments);
Vec3 GetRandomResourceDropForce();

/// Halves go to the even neighbour.
float RoundToDecimals(float value, int decimalsAmount);
int FloorToUnevenNumber(int number);

void PlayButtonDownAnimation(RectTransform& rect);
/// Null does nothing.
void PlayButtonUpAnimation(RectTransform* rect);
void ScrollToElementVertical(const RectTransform& scrollTarget, const RectTransform& viewport,
                             RectTransform& parentContent, float duration);

// In-run statistics. These need a run whose gun has been handed out.

float GetStatBaseValue(UpgradeTypeEnum upgradeType);
/// The base with every bought reward applied, in purchase order.
float GetUpgradesAdjustedValue(UpgradeTypeEnum upgradeType);
bool IsUpgradePurchased(UpgradeTypeEnum upgradeType);
float GetUpgradePreviewValue(const UpgradeReward& upgradeReward);
/// False while the skill that brings the statistic into play is not bought.
bool IsCurrentStatPreviewUnlocked(UpgradeTypeEnum upgradeType);
/// The first reward and the statistics that its unlock brings; only for showing.
std::vector<UpgradeReward> GetUnlockUpgradesReward(std::span<const UpgradeReward> upgradeRewards);
/// The translated unit, or nothing.
std::string GetStatSuffix(UpgradeTypeEnum upgradeType);

// Permanent levels, in any scene.

/// At its saved level, rounded to two decimals.
float GetCurrentGunStatValue(const GunConfig& gunConfig, const GunStat& gunStat);
int GetGunStatUpgradePrice(const GunConfig& gunConfig, GunStatName statName);
int GetCharacterStatUpgradePrice(const CharacterConfig& characterConfig, CharacterStatName statName);
bool IsMaxLevelReached(const GunConfig& gunConfig, GunStatName statName);
bool IsMaxLevelReached(const CharacterConfig& characterConfig, CharacterStatName statName);

}  // namespace Helper
}  // namespace game
