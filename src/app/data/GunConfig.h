#pragma once

#include <string>
#include <vector>

#include "app/data/Stat.h"
#include "app/sound/SoundEvent.h"

namespace game {

/// A gun's bullet. Chances are percentages.
struct FirendlyProjectileConfig {
    /// Scales the push given to an enemy that the bullet kills.
    float mass = 0;
    float criticalDamageChance = 0;
    float speed = 0;
    float lifetime = 0;
    float bulletSplitChance = 0;
    float bulletSplitDamageReduction = 0;
    SoundEvent bounceSound;
};

struct GunConfig {
    /// A localization key, and the name in the save.
    std::string displayName;
    std::string description;
    const Sprite* icon = nullptr;
    float bounceChance = 0;
    /// 0 means owned from the start.
    int unlockPrice = 0;
    FirendlyProjectileConfig bulletConfig;
    /// Its root carries the GunPrefab.
    const Template* gunPrefab = nullptr;
    std::vector<GunStat> gunStats;
    float bodyRecoil = 0;
    float shoulderRecoil = 0;
    float handRecoil = 0;
    SoundEvent shootSound;
    SoundEvent reloadStartSound;
    SoundEvent reloadEndSound;
    SoundEvent equipSoundGameplay;

    /// Loading has checked that every statistic is there.
    const GunStat& GetGunStat(GunStatName statName) const { return FindStat(gunStats, statName); }
};

}  // namespace game
