/*
 * Holds the catalogue of sounds as plain SoundEvent members. Callers take the shared, read-only
 * AudioDB from Sounds() and call a Play method on the member they want, as
 * GlobalSoundEffectsManager does. This works through the const reference because the Play methods
 * are const, and those methods have empty bodies, so a call changes nothing in the run.
 */
#pragma once

#include <array>

#include "app/sound/SoundEvent.h"

namespace game {

// A set for one gun. AudioDB has no member of this type, so these three are not reached through
// Sounds().
struct GunSoundEvents {
    SoundEvent shoot;
    SoundEvent reload;
    SoundEvent equip;
};

/// Every sound that the game asks for. The field names are the contract with sound data.
struct AudioDB {
    SoundEvent mainMenuMusic;
    // GlobalSoundEffectsManager also plays this when a run starts.
    SoundEvent gamePause;
    SoundEvent buttonClick;
    SoundEvent buttonSelect;
    SoundEvent sliderMove;
    SoundEvent dialogShow;
    SoundEvent cannotAfford;
    SoundEvent resourceSpent;
    SoundEvent padlockUnlock;
    SoundEvent tutorialShow;
    SoundEvent gameEnd;
    SoundEvent gameEndCoinsTickUp;
    SoundEvent gameEndTotalCoins;
    SoundEvent statSelect;
    SoundEvent footsteps;
    SoundEvent playerDamageTaken;
    SoundEvent bulletShellDropSand;
    SoundEvent playerFrostAreaEnter;
    SoundEvent playerFrostAreaExit;
    SoundEvent playerLeaveFrostFootstep;
    SoundEvent bulletImpact;
    // The spelling is part of the name that the data must match, here as in dynamyteExplosion and
    // crossbowPorjectileExplode; renaming one means renaming it in the data too.
    SoundEvent bulletRichochet;
    SoundEvent dynamyteExplosion;
    SoundEvent lightningExplosion;
    SoundEvent lifePickup;
    SoundEvent zombieDeathRoar;
    SoundEvent zombieRoar;
    SoundEvent zombieExplosionRoar;
    SoundEvent zombieExplosion;
    SoundEvent zombieRagdollHitsGround;
    SoundEvent zombieHitAttempt;
    SoundEvent smasherAttackRelease;
    SoundEvent smasherAttackCharge;
    // Interchangeable by index, 0 to 2; a caller has to pick one, since the array itself cannot be
    // played.
    std::array<SoundEvent, 3> zombieChaseGrowlingVariations;
    SoundEvent smasherZombieDeath;
    SoundEvent enemyProjectileThrow;
    SoundEvent enemyProjectileImpact;
    SoundEvent enemyDeathExplosion;
    SoundEvent iceCrawlerExplosion;
    SoundEvent setEnemyOnFrost;
    SoundEvent healerEnemyHeal;
    SoundEvent enemyProjectileDestroyed;
    SoundEvent enemyDeathGroundSpikes;
    SoundEvent boomerangImpact;
    SoundEvent boomerangThrow;
    SoundEvent throwingAxeImpact;
    SoundEvent bulletsCircleAbilityShoot;
    SoundEvent throwingAxeThrow;
    SoundEvent arrowRainSkill;
    SoundEvent crossbowPorjectileExplode;
    SoundEvent birdsFlyFromTree;
    SoundEvent coinPickup;
    SoundEvent setOnFire;
    SoundEvent ropeGrapple;
    SoundEvent ropeRelease;
    SoundEvent throwSmallObject;
    SoundEvent soulPickedUp;
    SoundEvent equipTool;
    SoundEvent dayToNightTransition;
    SoundEvent nightToDayTransition;
    SoundEvent chestOpen;
    SoundEvent chestBreak;
    SoundEvent scrapMine;
    SoundEvent woodChop;
    SoundEvent rockMine;
    SoundEvent resourceEnterPickupArea;
    SoundEvent woodResourceLastHit;
    SoundEvent stoneResourceLastHit;
    SoundEvent scrapResourceLastHit;
    SoundEvent runeResourceDestroyed;
    SoundEvent resourceHitGround;
};

/// The database's catalogue.
const AudioDB& Sounds();

}  // namespace game
