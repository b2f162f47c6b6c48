#include <gtest/gtest.h>

#include "app/data/GunConfig.h"
#include "app/frame/App.h"
#include "app/run/Game.h"
#include "app/run/Helper.h"
#include "combat/CombatTestKit.h"
#include "combat/enemies/EnemyBehaviour.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/enemies/EnemyMovement.h"
#include "combat/enemies/RagdollBehaviour.h"
#include "combat/enemies/effects/EnemyEffects.h"
#include "combat/enemies/effects/EnemyStatusVFX.h"
#include "combat/guns/GunBehaviour.h"
#include "combat/guns/GunEffects.h"
#include "combat/guns/GunModels.h"
#include "combat/guns/Projectiles.h"
#include "combat/player/PlayerBehaviour.h"
#include "content/templates/island/Nodes.h"
#include "engine/physics/Physics.h"
#include "support/Harness.h"
#include "world/daynight/DayNightManager.h"
#include "world/resources/ResourceEffects.h"
#include "world/resources/StoneResourceBehaviour.h"
#include "world/resources/WoodResourceBehaviour.h"

namespace game {
namespace {

using combat_test::Toughen;
using combat_test::Wounds;
using enum UpgradeTypeEnum;

enum GunIndex { kRevolver, kSawedOff, kGatling, kRifle, kPump, kCrossbow };

/// The real night, with the waves held back, the nodes out of the way and enemies that stand still.
class Range {
public:
    explicit Range(GunIndex chosen) : game({.gun = chosen}) {
        game.StartNight();
        run = Game::Current();
        gun = run->playerBehaviour->gunBehaviour;
        run->enemyManager->SetEnabled(false);
        App::settingsSaveData.autoShot = 0;
        for (ResourceBehaviour* node : Harness::Root().GetAllInChildren<ResourceBehaviour>()) {
            node->gameObject->Get<Collider>()->SetEnabled(false);
        }
        // One stays, far off: the gun is only drawn while there is an enemy.
        const std::vector<EnemyBehaviour*> wave = run->enemyManager->aliveEnemies;
        Stand({0, 0, -30});
        for (const EnemyBehaviour* enemy : wave) enemy->Deactivate();
        EXPECT_TRUE(game.RunUntil([this] { return gun->IsReady(); }));
        game.Run(0.5F);
        const_cast<GunConfig*>(gun->Config)->bulletConfig.criticalDamageChance = 0;
        run->playerBehaviour->CurrentHealth = run->playerBehaviour->MaxHealth = 9;
    }

    /// Relative to the character.
    EnemyBehaviour& Stand(Vec3 offset) const {
        auto& enemy = *run->enemyManager->SpawnEnemyAt(EnemyKind{}, run->playerBehaviour->Position() + offset);
        enemy.enemyMovement->ForceStopNavigation();
        return Toughen(enemy);
    }

    static void Set(UpgradeTypeEnum type, float value) {
        GrantUpgrade(type, value - Helper::GetUpgradesAdjustedValue(type));
    }

    /// Holds the trigger until a shot leaves, and gives its bullets from left to right as (spread, damage).
    std::vector<std::pair<float, int>> Shoot() {
        const std::vector<GunProjectile*> before = Flying();
        std::vector<std::pair<float, int>> bullets;
        const Object listener;
        gun->OnShoot.Subscribe(&listener, [&] {
            const Quat aim = LookRotation(gun->Gun->GetBulletForwardTargetDirection());
            for (const GunProjectile* bullet : Flying()) {
                const Vec3 heading = Inverse(aim) * bullet->Forward();
                if (Distance(bullet->Position(), gun->BulletSpawnTransform()->Position()) < 0.001F ||
                    std::ranges::count(before, bullet) == 0) {
                    bullets.emplace_back(heading.x / heading.z, bullet->Damage());
                }
            }
        });
        game.Hold(Control::MouseLeft);
        EXPECT_TRUE(game.RunUntil([&] { return !bullets.empty(); }, 8));
        game.Release(Control::MouseLeft);
        std::ranges::sort(bullets);
        return bullets;
    }

    /// Sends one projectile along +z, at chest height from a point relative to the character.
    template <class Projectile>
    Projectile& Launch(Vec3 offset, int damage, float speed = 20) const {
        auto& bullet = run->bulletPool->Take<Projectile>();
        bullet.gameObject->SetPose(run->playerBehaviour->Position() + offset + kUp, kNoRotation);
        bullet.Setup(1, damage, speed, nullptr);
        return bullet;
    }

    std::vector<GunProjectile*> Flying() const {
        auto bullets = run->bulletPool->gameObject->GetAllInChildren<GunProjectile>();
        std::erase_if(bullets, [](const GunProjectile* bullet) { return bullet->Spent(); });
        return bullets;
    }
    template <class Effect>
    bool Showing() const {
        return run->vfxPool->gameObject->GetInChildren<Effect>() != nullptr;
    }

    Harness game;
    Game* run = nullptr;
    GunBehaviour* gun = nullptr;
};

void ExpectFan(const std::vector<std::pair<float, int>>& bullets, float first, float step, std::vector<int> damages) {
    ASSERT_EQ(bullets.size(), damages.size());
    for (size_t i = 0; i < bullets.size(); ++i) {
        EXPECT_NEAR(bullets[i].first, first + step * float(i), 0.005F);
        EXPECT_EQ(bullets[i].second, damages[i]);
    }
}

TEST(Guns, EachFindsAndKillsAnEnemyByItselfNearOrFar) {
    for (const GunIndex chosen : {kRevolver, kSawedOff, kGatling, kRifle, kPump, kCrossbow}) {
        Range range(chosen);
        App::settingsSaveData.autoShot = 1;
        const float far = chosen == kSawedOff || chosen == kGatling ? 3 : 6;  // these never fire dead ahead
        for (const Vec3& place : {Vec3{1.1F, 0, 0}, Vec3{-2, 0, 2}, Vec3{0, 0, -far}}) {
            EnemyBehaviour& enemy = range.Stand(place);
            enemy.CurrentHealth = 22;
            EXPECT_TRUE(range.game.RunUntil([&] { return !enemy.Alive(); }, 10)) << chosen << " at " << Length(place);
        }
    }
}

TEST(Guns, TheClipRunsDownAtTheFireRateAndReloads) {
    Range range(kRevolver);
    Range::Set(Gun_FireRate, 4);
    Range::Set(Gun_BulletDamage, 10);
    GrantUpgrade(Gun_FirstTwoBulletsShootsFasterUnlock);
    GrantUpgrade(Gun_FirstShotDoubleDamageUnlock);
    const int clip = range.gun->MaxClipSize;

    double last = 0;
    for (int shot = 0; shot <= clip; ++shot) {
        ExpectFan(range.Shoot(), 0, 0, {shot % clip == 0 ? 20 : 10});
        const double gap = Time::Now() - std::exchange(last, Time::Now());
        if (shot == clip) {
            EXPECT_NEAR(gap, std::max(0.5F, range.gun->reloadDuration + 0.1F), 0.08);
        } else if (shot > 0) {
            EXPECT_NEAR(gap, shot == 1 ? 0.333 : 0.5, 0.02);
        }
    }

    range.game.Press(Control::KeyR);
    EXPECT_TRUE(range.gun->Reloading);
    range.run->dayNightManager->OnNightToDayTransitionStarted.Raise();
    EXPECT_FALSE(range.gun->Reloading);
    EXPECT_EQ(range.gun->CurrentClipSize, clip);
}

TEST(Guns, TheSawedOffFansOutByItsPelletCount) {
    Range range(kSawedOff);
    Range::Set(Gun_BulletDamage, 5);
    const std::tuple<float, size_t, float, float> fans[]{
        {6, 6, -1, 0.4F}, {6.5F, 7, -1.05F, 0.3F}, {7, 7, -1.05F, 0.35F}, {10, 10, -1.05F, 0.19F}};
    for (const auto& [pellets, count, first, step] : fans) {
        Range::Set(Gun_BulletsPerShotIncrease, pellets);
        ExpectFan(range.Shoot(), first, step, std::vector(count, 5));
    }
}

TEST(Guns, ThePumpFiresFiveAndPumps) {
    Range range(kPump);
    Range::Set(Gun_BulletDamage, 20);
    ExpectFan(range.Shoot(), -0.8F, 0.4F, {20, 20, 20, 20, 20});
    const GameObject& pump = *static_cast<PumpShotgun*>(range.gun->Gun)->pumpModel;
    EXPECT_TRUE(range.game.RunUntil([&] { return pump.LocalPosition().z < 0.02F; }, 0.4F));
    EXPECT_TRUE(range.game.RunUntil([&] { return pump.LocalPosition().z > 0.139F; }, 0.4F));

    GrantUpgrade(Gun_BulletSpreadReducedByHalfUnlock);
    GrantUpgrade(Gun_ThreeMiddleBulletsDoesMoreDamageUnlock);
    ExpectFan(range.Shoot(), -0.4F, 0.2F, {20, 26, 26, 26, 20});
}

TEST(Guns, TheGatlingSpinsUpAndCountsItsBullets) {
    Range range(kGatling);
    Range::Set(Gun_BulletDamage, 10);
    GrantUpgrade(Gun_EveryFifthBulletDoesMoreDamageUnlock);
    GrantUpgrade(Gun_EveryEightBulletFromGunSideUnlock);
    const double start = Time::Now();
    for (int shot = 1; shot <= 16; ++shot) {
        const auto bullets = range.Shoot();
        if (shot == 1) EXPECT_NEAR(Time::Now() - start, 0.52, 0.04);
        ASSERT_EQ(bullets.size(), shot % 8 == 0 ? 2U : 1U);
        EXPECT_NEAR(std::abs(bullets[0].first), 0.28F, 0.26F);
        EXPECT_EQ(bullets[0].second, shot % 5 == 0 ? 18 : 10);
        if (bullets.size() == 2) EXPECT_NEAR(bullets[1].first, 1.1F, 0.3F);
    }
}

TEST(Bullets, OneStopsAtTheFirstEnemyStandingOrLyingEvenInALongFrame) {
    Range range(kRevolver);
    const EnemyBehaviour& behind = range.Stand({0, 0, 4});
    EnemyBehaviour& front = range.Stand({0, 0, 3});
    range.Launch<RevolverProjectile>(kZero, 7, 80);
    for (int frame = 0; frame < 3; ++frame) range.game.Step(0.1F);
    EXPECT_EQ(Wounds(front), 7);
    EXPECT_EQ(Wounds(behind), 0);

    front.SetToRagdoll(kZero);
    range.game.Run(1.5F);
    auto& bullet = range.Launch<RevolverProjectile>(kZero, 7);
    bullet.gameObject->LookAt(front.vfxPoint() - kUp * 0.1F);
    range.game.Run(0.4F);
    EXPECT_EQ(Wounds(front), 14);
    EXPECT_TRUE(range.Flying().empty());
}

TEST(Bullets, AndRaysAndBlastsPassThroughTheGroundThatANodeHides) {
    Range range(kRevolver);
    // One more tree, built where it stands rather than in a tile that is switched on afterwards.
    GameObject& planted = Harness::Root().AddChild("Planted");
    content::BuildTree(planted, content::TreeKind::Pine, 1);
    planted.Get<Collider>()->SetEnabled(false);
    // The range has switched the nodes' own colliders off, which leaves the ground behind each.
    ResourceBehaviour* nodes[] = {Harness::Root().GetInChildren<WoodResourceBehaviour>(),
                                  Harness::Root().GetInChildren<StoneResourceBehaviour>(),
                                  planted.Get<WoodResourceBehaviour>()};
    const Vec3 hero = range.run->playerBehaviour->Position();
    const Vec3 away = Normalized(Flat(hero - range.run->campfire->Position()));  // the fire is in the way otherwise
    for (ResourceBehaviour* node : nodes) {
        const Collider* ground = nullptr;
        for (const auto& component : node->gameObject->Components()) {
            const auto* collider = dynamic_cast<const Collider*>(component.get());
            if (collider && collider->IsTrigger()) ground = collider;
        }
        ASSERT_TRUE(ground);
        std::vector<Collider*> found;
        Physics::OverlapSphere(ground->WorldShape().center, 0.05F, found, MaskOf(Constants::WOOD, Constants::ROCK));
        EXPECT_TRUE(found.empty()) << "blasts, which ask for trunks and rocks, miss it too";
        node->gameObject->SetPosition(hero + away * 2.F - Flat(ground->WorldShape().center - node->Position()));
        EnemyBehaviour& enemy = range.Stand(away * 5.F);
        range.game.Run(0.1F);
        const auto seen = Physics::Raycast({hero + kUp * 0.5F, away});
        ASSERT_TRUE(seen);
        EXPECT_EQ(seen->collider->gameObject->GetInParents<EnemyBehaviour>(), &enemy);
        range.Launch<RevolverProjectile>(-kUp * 0.5F, 7).gameObject->SetForward(away);
        range.game.Run(0.4F);
        EXPECT_EQ(Wounds(enemy), 7);
        EXPECT_FALSE(range.Showing<WoodResourceImpactVFX>() || range.Showing<StoneResourceImpactVFX>());
        enemy.Deactivate();
    }
}

TEST(Bullets, TheyBounceSplitBurnAndFreeze) {
    Range range(kRevolver);
    for (const auto unlock : {Gun_BulletBounceUnlock, Gun_BulletBounceTowardsEnemyUnlock, Gun_BulletSplitOnHitUnlock}) {
        GrantUpgrade(unlock);
    }
    Range::Set(Gun_BulletBounceChance, 101);
    Range::Set(Gun_BulletSplitOnHitChance, 101);
    Range::Set(Gun_BulletSplitOnHitDamageReduction, 9);
    const EnemyBehaviour& first = range.Stand({0, 0, 2});
    const EnemyBehaviour& aside = range.Stand({3, 0, 1});
    range.game.Run(0.5F);

    range.Launch<RevolverProjectile>(kZero, 7);
    ASSERT_TRUE(range.game.RunUntil([&] { return Wounds(first) == 7; }, 1));
    std::vector<std::pair<int, int>> flying;
    for (const auto* bullet : range.Flying())
        flying.emplace_back(bullet->Damage(), RoundToInt(YawOf(bullet->Forward())));
    std::ranges::sort(flying);
    ASSERT_EQ(flying.size(), 3U);
    EXPECT_EQ(flying[0], std::pair(0, flying[2].second - 25)) << "a penalty above the damage must not heal";
    EXPECT_EQ(flying[1], std::pair(0, flying[2].second + 25));
    EXPECT_TRUE(range.Showing<BulletBounceVFX>());

    GrantUpgrade(Fire_BurningBulletsUnlock);
    GrantUpgrade(Frost_FrostBulletsUnlock);
    Range::Set(Fire_BurningBulletsChance, 101);
    Range::Set(Frost_FrostBulletsChance, 101);
    EXPECT_TRUE(range.game.RunUntil([&] { return Wounds(aside) >= 7; }, 1));
    EXPECT_TRUE(range.Showing<ZombieBurningVFX>());
    EXPECT_TRUE(range.Showing<EnemyFrostVFX>());
}

TEST(Bullets, RifleBulletsAndBoltsWeakenWithEachEnemy) {
    Range range(kRifle);
    std::vector<EnemyBehaviour*> row;
    for (int i = 0; i < 6; ++i) row.push_back(&range.Stand({0, 0, 2 + 0.9F * float(i)}));
    const auto takeWounds = [&] {
        range.game.Run(2.5F);
        std::vector<int> wounds;
        for (EnemyBehaviour* enemy : row) {
            wounds.push_back(Wounds(*enemy));
            Toughen(*enemy);
        }
        return wounds;
    };

    Range::Set(Gun_BulletDamage, 50);
    range.Launch<HuntingRifleProjectile>(kZero, 50);
    EXPECT_EQ(takeWounds(), (std::vector{50, 40, 30, 0, 0, 0}));

    Range::Set(Gun_BulletDamage, 12);
    range.Launch<CrossbowProjectile>(kZero, 12);
    EXPECT_EQ(takeWounds(), (std::vector{12, 10, 8, 5, 5, 5}));

    Range::Set(Gun_BulletPenetration, 9);
    Range::Set(Gun_OnBulletHitDamageReductionPenalty, 50);
    range.Launch<HuntingRifleProjectile>(kZero, 12);
    EXPECT_EQ(takeWounds(), (std::vector{12, 6, 0, 0, 0, 0}));

    GrantUpgrade(Gun_BulletSplitOnHitUnlock);
    Range::Set(Gun_BulletSplitOnHitChance, 101);
    const auto& whole = range.Launch<HuntingRifleProjectile>(kZero, 12);
    ASSERT_TRUE(range.game.RunUntil([&] { return Wounds(*row[0]) > 0; }, 1));
    EXPECT_TRUE(whole.Spent());
    EXPECT_EQ(range.Flying().size(), 2U);
}

TEST(Bullets, ABoltExplodesOnItsFirstEnemyAndSlowsIt) {
    Range range(kCrossbow);
    Range::Set(Gun_BulletDamage, 20);
    GrantUpgrade(Gun_ExplodingProjectileUnlock);
    GrantUpgrade(Gun_OnBulletHitEnemySlowdownUnlock);
    const EnemyBehaviour& struck = range.Stand({0, 0, 3});
    const EnemyBehaviour& beside = range.Stand({-1.6F, 0, 2.5F});
    const EnemyBehaviour& clear = range.Stand({3, 0, 3});
    range.Launch<CrossbowProjectile>(kZero, 20);
    range.game.Run(0.3F);
    EXPECT_EQ(Wounds(struck), 26);
    EXPECT_EQ(Wounds(beside), 6);
    EXPECT_EQ(Wounds(clear), 0);
    EXPECT_FALSE(beside.ragdollBehaviour->Standing());
    EXPECT_LT(struck.enemyMovement->GetModifiedMoveSpeed(), clear.enemyMovement->GetModifiedMoveSpeed());
}

TEST(Bullets, TreesRocksTheGroundAndTimeEndThem) {
    Range range(kRevolver);
    const auto fireAt = [&](ResourceBehaviour* node) {
        node->gameObject->Get<Collider>()->SetEnabled(true);
        const auto& bullet = range.Launch<RevolverProjectile>(
            node->Position() - range.run->playerBehaviour->Position() - kForward * 2.F, 7);
        return range.game.RunUntil([&] { return bullet.Spent(); }, 0.2F);
    };
    EXPECT_TRUE(fireAt(Harness::Root().GetInChildren<WoodResourceBehaviour>()));
    EXPECT_TRUE(range.Showing<WoodResourceImpactVFX>());
    EXPECT_TRUE(fireAt(Harness::Root().GetInChildren<StoneResourceBehaviour>()));
    EXPECT_TRUE(range.Showing<StoneResourceImpactVFX>());
    range.Launch<RevolverProjectile>(kZero, 7).gameObject->SetForward({0, -1, 1});
    range.game.Run(0.15F);
    EXPECT_TRUE(range.Showing<BulletImpactGroundVFX>());

    const auto& stray = range.Launch<RevolverProjectile>({200, 0, 0}, 7);
    range.game.Run(1.9F);
    EXPECT_FALSE(stray.Spent());
    range.game.Run(0.4F);
    EXPECT_FALSE(stray.gameObject->ActiveSelf());
}

}  // namespace
}  // namespace game
