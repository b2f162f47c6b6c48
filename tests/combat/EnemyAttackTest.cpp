/*
 * Checks how enemies strike the player and each other, and how they burn, freeze, die, get up and
 * return to their pools. The fixture joins a Harness, which moves time, with an Arena, which
 * spawns enemies at offsets from its origin. A test spawns enemies, runs the game for a set time
 * or until a condition holds, then reads health, ragdoll state and the effects in use. Pools hand
 * the same object out again, so several tests keep a reference past an enemy's death and compare
 * addresses to prove that they are watching a second life.
 */
#include <gtest/gtest.h>

#include "app/run/Game.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/enemies/EnemyMovement.h"
#include "combat/enemies/RagdollBehaviour.h"
#include "combat/enemies/attacks/EnemyProjectileBehaviour.h"
#include "combat/enemies/attacks/FrostExplosionArea.h"
#include "combat/enemies/attacks/LineAOEVisual.h"
#include "combat/enemies/effects/EnemyEffects.h"
#include "combat/enemies/effects/EnemyStatusVFX.h"
#include "combat/enemies/effects/SoulPickupVFX.h"
#include "combat/enemies/kinds/FusedEnemies.h"
#include "combat/enemies/kinds/SmasherEnemyBehaviour.h"
#include "combat/enemies/kinds/SwingingEnemies.h"
#include "combat/player/PlayerBehaviour.h"
#include "combat/player/PlayerMovement.h"
#include "engine/render/MeshRenderer.h"
#include "support/Arena.h"
#include "support/Purchases.h"
#include "world/resources/Resource.h"

namespace game {
namespace {
using enum EnemyKind;

class Enemies : public testing::Test {
protected:
    // Nine hearts let the player outlive the hits a test counts; HeartsLost measures from this
    // number.
    Enemies() { arena.player->CurrentHealth = arena.player->MaxHealth = kHearts; }

    int HeartsLost() const { return kHearts - arena.player->CurrentHealth; }
    // Goes through the damage path with exactly the health that is left, so that whatever a death
    // sets off happens as in play.
    static void Kill(EnemyBehaviour& enemy) { enemy.TakeDefaultDamage(enemy.CurrentHealth); }
    static bool Pooled(const Component& member) { return !member.gameObject->ActiveSelf(); }
    template <class T>
    static std::vector<T*> Effects() {
        return Arena::InUse<T>(Game::Current()->vfxPool);
    }
    static size_t Shots() { return Arena::InUse<EnemyProjectileBehaviour>(Game::Current()->bulletPool).size(); }
    bool Reaches(const EnemyBehaviour& enemy, RagdollState state, float longest) {
        return game.RunUntil([&] { return enemy.ragdollBehaviour->CurrentState == state; }, longest);
    }
    // Health is set again after the unlock, so that HeartsLost still counts from kHearts.
    void Grant(UpgradeTypeEnum unlock) const {
        GrantUpgrade(unlock);
        arena.player->CurrentHealth = arena.player->MaxHealth = kHearts;
    }
    // Returns a smasher 0.1 s after its spawn, with its attack already begun. The check is an
    // EXPECT because a fatal assertion cannot be used in a function that returns a value.
    SmasherEnemyBehaviour& ChargingSmasher() {
        auto& enemy = static_cast<SmasherEnemyBehaviour&>(arena.Spawn(smasher, {2.8F, 0, 0}));
        game.Run(0.1F);
        EXPECT_TRUE(enemy.doingAttack);
        return enemy;
    }

    static constexpr int kHearts = 9;
    // Must stay above arena, which is built from it; members are initialised in the order they are
    // declared.
    Harness game;
    Arena arena{game};
};

TEST_F(Enemies, EachSwingingKindWalksUpAndTakesOneHeart) {
    for (const EnemyKind kind : {shambler, healer, thrower}) {
        SCOPED_TRACE(NameOf(kind));
        // Losses carry over from one kind to the next, so each round counts from its own start.
        const int before = HeartsLost();
        EnemyBehaviour& enemy = arena.Spawn(kind, {4, 0, 0});
        ASSERT_TRUE(game.RunUntil([&] { return HeartsLost() > before; }, 4));
        EXPECT_EQ(HeartsLost(), before + 1);
        EXPECT_LT(enemy.DistanceToPlayer(), 1.45F);
        enemy.Deactivate();
        game.Run(1.5F);
    }
}

TEST_F(Enemies, ASwingMissesAPlayerWhoHasLeftAndIsNeverAimedBackwards) {
    EnemyBehaviour& enemy = arena.SpawnStill(shambler, {1.2F, 0, 0});
    ASSERT_TRUE(game.RunUntil([&] { return enemy.isAttacking; }, 0.2F));
    // The enemy stands at 1.2, so the player is now 1 unit away on its other side: near enough for
    // a swing, but behind it. The swing under way must miss, and no new one may start.
    arena.MovePlayer({2.2F, 0, 0});
    game.Run(0.8F);
    EXPECT_FALSE(game.RunUntil([&] { return enemy.isAttacking; }, 1.5F));
    EXPECT_EQ(HeartsLost(), 0);
}

TEST_F(Enemies, TheDeadLandNeitherSwingNorThrow) {
    // Left on their feet, so that their clips play on to the event.
    EnemyBehaviour& swinger = arena.SpawnStill(shambler, {1.2F, 0, 0});
    EnemyBehaviour& hurler = arena.SpawnStill(thrower, {7, 0, 0});
    // Stops after the swing has begun but before it lands, so that the death falls between the
    // two.
    game.Run(0.36F);
    ASSERT_TRUE(swinger.isAttacking);
    for (EnemyBehaviour* enemy : {&swinger, &hurler}) {
        enemy->canBeKnockedOnDeath = false;
        Kill(*enemy);
    }
    EXPECT_FALSE(game.RunUntil([&] { return Shots() > 0 || HeartsLost() > 0; }, 5));
}

// The bystander at 3.5 stands halfway along the shot's path from 7 to the player. The shot must
// leave it unhurt, and must be out of use half a second after it hits the player.
TEST_F(Enemies, AThrownShotPassesOtherEnemiesAndTakesAHeart) {
    const EnemyBehaviour& bystander = arena.SpawnStill(shambler, {3.5F, 0, 0});
    arena.SpawnStill(thrower, {7, 0, 0});
    ASSERT_TRUE(game.RunUntil([] { return Shots() == 1; }, 1));
    ASSERT_TRUE(game.RunUntil([&] { return HeartsLost() == 1; }, 2));
    EXPECT_EQ(bystander.CurrentHealth, bystander.MaxHealth);
    game.Run(0.5F);
    EXPECT_EQ(Shots(), 0U);
}

TEST_F(Enemies, AHealerMendsItsNeighboursButNotExploders) {
    auto& wounded = static_cast<MeleeEnemyBehaviour&>(arena.SpawnStill(shambler, {6, 0, 1}));
    EnemyBehaviour& swollen = arena.SpawnStill(exploder, {6, 0, -1});
    arena.SpawnStill(healer, {7, 0, 0});
    // Leaves 1 health on each, so that whatever the healer gives shows clearly. For the shambler
    // this also selects the last of the meshes checked here, index 2.
    wounded.TakeDefaultDamage(wounded.MaxHealth - 1);
    swollen.TakeDefaultDamage(swollen.MaxHealth - 1);
    EXPECT_EQ(wounded.skinnedMeshRenderer->mesh, wounded.healthMeshes[2]);
    // The first mending falls between 2.9 and 3.2 s: health is 1 before it and 1 + 12 = 13 after
    // it. By 5.2 s the shambler is full, while the exploder still has 1.
    game.Run(2.9F);
    EXPECT_EQ(wounded.CurrentHealth, 1);
    game.Run(0.3F);
    EXPECT_EQ(wounded.CurrentHealth, 13);
    game.Run(2);
    EXPECT_EQ(wounded.CurrentHealth, wounded.MaxHealth);
    EXPECT_EQ(swollen.CurrentHealth, 1);
}

TEST_F(Enemies, ASmashTakesOneHeartInsideItsLineAndNoneBesideIt) {
    const SmasherEnemyBehaviour& enemy = ChargingSmasher();
    // With the 0.1 s already run, no blow has landed at 1.2 s and exactly one has at 2.1 s.
    game.Run(1.1F);
    EXPECT_EQ(HeartsLost(), 0);
    game.Run(0.9F);
    EXPECT_EQ(HeartsLost(), 1);

    // The smasher turns with the player while this flag is set. Waiting for it to rise and fall
    // again means that the line is fixed before the player steps 1.3 units aside; an earlier step
    // would be followed.
    ASSERT_TRUE(game.RunUntil([&] { return enemy.rotateWhileAttacking; }, 2));
    ASSERT_TRUE(game.RunUntil([&] { return !enemy.rotateWhileAttacking; }, 2));
    arena.MovePlayer({0, 0, 1.3F});
    game.Run(1.2F);
    EXPECT_EQ(HeartsLost(), 1);
}

TEST_F(Enemies, ASmasherKilledInItsChargeLeavesNoBlastAndSinksIntoItsPool) {
    SmasherEnemyBehaviour& enemy = ChargingSmasher();
    Kill(enemy);
    game.Run(2);
    EXPECT_LT(enemy.vfxPoint().y, 0.8F);
    ASSERT_TRUE(game.RunUntil([&] { return Pooled(enemy); }, 3));
    EXPECT_EQ(HeartsLost(), 0);

    // The pool returns the same smasher. It must stand at full height again and land a blow, so
    // neither the sinking nor the broken-off charge may carry over.
    ASSERT_EQ(&ChargingSmasher(), &enemy);
    EXPECT_GT(enemy.vfxPoint().y, 1);
    EXPECT_TRUE(game.RunUntil([&] { return HeartsLost() == 1; }, 2));
}

TEST_F(Enemies, ASmashLinesTimerDoesNotEndItsNextUse) {
    SmasherEnemyBehaviour& first = ChargingSmasher();
    const LineAOEVisual* line = Effects<LineAOEVisual>().at(0);
    ASSERT_TRUE(game.RunUntil([&] { return HeartsLost() == 1; }, 2));
    Kill(first);
    ASSERT_TRUE(game.RunUntil([&] { return Pooled(*line); }, 2));
    game.Run(1);  // the first use's 3 s would now run out in the middle of the next charge
    ChargingSmasher();
    // Shows that the second charge took the same line from the pool; otherwise the old timer would
    // have nothing to disturb and the last check would prove little.
    ASSERT_FALSE(Pooled(*line));
    EXPECT_TRUE(game.RunUntil([&] { return HeartsLost() == 2; }, 2));
}

TEST_F(Enemies, AnExploderShotDeadBurnsItsFuseAndThenThrowsItsNeighbours) {
    EnemyBehaviour& enemy = arena.SpawnStill(exploder, {6, 0, 0});
    const EnemyBehaviour& neighbour = arena.SpawnStill(shambler, {7.2F, 0, 0});
    const EnemyBehaviour& twin = arena.SpawnStill(exploder, {6, 0, 1.4F});
    Kill(enemy);
    game.Run(0.9F);
    // A shot exploder counts as alive until its fuse has burnt, so all three are still listed at
    // 0.9 s. By 1.7 s it has gone off and two remain.
    EXPECT_EQ(arena.enemies->aliveEnemies.size(), 3U);
    game.Run(0.8F);
    EXPECT_TRUE(Pooled(enemy));
    EXPECT_EQ(arena.enemies->aliveEnemies.size(), 2U);
    EXPECT_EQ(neighbour.CurrentHealth, neighbour.MaxHealth - 12);
    // Started at 7.2 and now beyond 8, the neighbour was thrown away from the blast at 6. The twin
    // exploder, only 1.4 units from the blast, takes no damage.
    EXPECT_GT(neighbour.vfxPoint().x, arena.origin.x + 8);
    EXPECT_EQ(twin.CurrentHealth, twin.MaxHealth);
    EXPECT_EQ(HeartsLost(), 0);
}

// Nothing damages this exploder: coming close to the player is enough to set it off.
TEST_F(Enemies, AnExploderBesideThePlayerGoesOffAtFullHealth) {
    const EnemyBehaviour& enemy = arena.Spawn(exploder, {1.7F, 0, 0});
    ASSERT_TRUE(game.RunUntil([&] { return Pooled(enemy); }, 1.5F));
    EXPECT_EQ(HeartsLost(), 1);
    EXPECT_EQ(Effects<EnemyExplosionVFX>().size(), 1U);
}

TEST_F(Enemies, ACrawlerFreezesItsNeighbourAndLeavesAZoneThatSlowsForTenSeconds) {
    const EnemyBehaviour& enemy = arena.Spawn(crawler, {1.8F, 0, 0});
    const EnemyBehaviour& neighbour = arena.SpawnStill(shambler, {3, 0, 0});
    ASSERT_TRUE(game.RunUntil([&] { return Pooled(enemy); }, 1));
    game.Run(0.6F);
    EXPECT_LT(neighbour.CurrentHealth, neighbour.MaxHealth);
    EXPECT_TRUE(arena.player->playerMovement->InFrost);
    // The checks fall about 9.6 and 11.6 s after the crawler went off, one on each side of the
    // zone's ten seconds.
    game.Run(9);
    EXPECT_TRUE(arena.player->playerMovement->InFrost);
    game.Run(2);
    EXPECT_FALSE(arena.player->playerMovement->InFrost);
    EXPECT_TRUE(Effects<FrostExplosionArea>().empty());
    EXPECT_EQ(HeartsLost(), 0);
}

TEST_F(Enemies, ABurnTicksTwiceASecondAndAKillingLastTickEndsItOnce) {
    EnemyBehaviour& enemy = arena.SpawnStill(shambler, {6, 0, 0});
    enemy.canBeKnockedWithCriticalDamage = false;
    // Seven ticks of 3 take exactly 21. After 3.4 s six ticks have left 21 - 18 = 3, and the
    // seventh, due at 3.5 s, both kills and ends the burn.
    enemy.CurrentHealth = 7 * 3;
    enemy.SetOnFire();
    const ZombieBurningVFX* fire = Effects<ZombieBurningVFX>().at(0);
    game.Run(3.4F);
    EXPECT_EQ(enemy.CurrentHealth, 3);
    ASSERT_TRUE(game.RunUntil([&] { return Pooled(*fire); }, 1));
    EXPECT_FALSE(enemy.Alive());

    EnemyBehaviour& next = arena.SpawnStill(shambler, {8, 0, 0});
    // The pool gives the same fire to the next enemy. Started with 0, it takes a single tick of 3
    // and nothing more in 2.2 s, so nothing of the first burn may run on.
    next.SetOnFire(0);
    game.Run(0.2F);
    EXPECT_EQ(fire->Target(), &next);
    game.Run(2);
    EXPECT_EQ(next.CurrentHealth, next.MaxHealth - 3);
}

// Death, fire, frost and removal happen with no time run between them, so their delayed effects
// are still due when the same object is spawned again at 9. The soul must appear at 4, where the
// first life ended, and be counted once, while the second life keeps full health and carries no
// status effect.
TEST_F(Enemies, WhatALifeLeftPendingDoesNotStrikeTheNext) {
    EnemyBehaviour& enemy = arena.SpawnStill(shambler, {4, 0, 0});
    Kill(enemy);
    enemy.SetOnFire();
    enemy.SetOnFrost();
    enemy.Deactivate();
    ASSERT_EQ(&arena.SpawnStill(shambler, {9, 0, 0}), &enemy);

    const int souls = Game::Current()->Souls->Amount;
    game.Run(0.2F);
    ASSERT_EQ(Effects<SoulPickupVFX>().size(), 1U);
    EXPECT_NEAR(Effects<SoulPickupVFX>()[0]->Position().x, arena.origin.x + 4, 0.5F);
    game.Run(3);
    EXPECT_EQ(Game::Current()->Souls->Amount, souls + 1);
    EXPECT_EQ(enemy.CurrentHealth, enemy.MaxHealth);
    EXPECT_TRUE(Effects<EnemyStatusVFX>().empty());
}

TEST_F(Enemies, WithItsSkillAThrownShotHurtsEachEnemyOnItsWayOnce) {
    Grant(UpgradeTypeEnum::Mystic_ThrowerFriendlyFireUnlock);
    const EnemyBehaviour& bystander = arena.SpawnStill(shambler, {3.5F, 0, 0});
    const EnemyBehaviour& hurler = arena.SpawnStill(thrower, {7, 0, 0});
    ASSERT_TRUE(game.RunUntil([&] { return HeartsLost() == 1; }, 3));
    // One hit takes 12; a shot that struck again while passing through would take 24. The thrower
    // is not hurt by its own shot.
    EXPECT_EQ(bystander.CurrentHealth, bystander.MaxHealth - 12);
    EXPECT_EQ(hurler.CurrentHealth, hurler.MaxHealth);
}

TEST_F(Enemies, SlowdownsStackToTheirFloorUnderOneMarker) {
    Grant(UpgradeTypeEnum::Mystic_HealerDeathSlowsDownEnemiesUnlock);
    EnemyBehaviour& enemy = arena.SpawnStill(shambler, {6, 0, 0});
    const float speed = enemy.enemyMovement->GetModifiedMoveSpeed();
    Kill(arena.SpawnStill(healer, {8, 0, 0}));
    for (int hit = 0; hit < 6; ++hit) enemy.enemyMovement->SetupSlowDownEffect(false, true);
    // Two slowdowns multiply to 0.75 x 0.8 = 0.6 of the speed read at the start, and six repeated
    // hits push it no lower.
    EXPECT_NEAR(enemy.enemyMovement->GetModifiedMoveSpeed(), speed * 0.75F * 0.8F, 1e-3F);
    EXPECT_EQ(Effects<SpeedDebuffVFX>().size(), 1U);
    Kill(enemy);
    EXPECT_TRUE(Effects<SpeedDebuffVFX>().empty());
}

// The outcomes depend on chance, so enemies are killed one after another until fire has spread,
// spikes have struck and stone has dropped, with 300 deaths as the limit.
TEST_F(Enemies, WithTheirSkillsDeathsSpreadFireRaiseSpikesAndDropStone) {
    using enum UpgradeTypeEnum;
    for (const auto unlock : {Fire_FireSpreadUnlock, Mystic_EnemyDeathSpikeUnlock, Mystic_EnemyDropStoneUnlock}) {
        Grant(unlock);
    }
    EnemyBehaviour& neighbour = arena.SpawnStill(thrower, {10, 0, 1});
    // Enough health for the neighbour to live through every round.
    neighbour.CurrentHealth = neighbour.MaxHealth = 99999;
    bool spread = false;
    bool spiked = false;
    for (int death = 0; death < 300 && !(spread && spiked && Game::Current()->Stone->Amount > 0); ++death) {
        EnemyBehaviour& enemy = arena.SpawnStill(shambler, {10, 0, 0});
        enemy.CurrentHealth = 1;
        enemy.TakeFireDamage(false);
        for (const auto* fire : Effects<ZombieBurningVFX>()) spread |= fire->Target() == &neighbour;
        const int health = neighbour.CurrentHealth;
        game.Run(0.15F);
        // A loss of exactly 8 with a spike area showing counts as the spikes' work. If a burn tick
        // of 3 falls in the same 0.15 s, the loss is 11 and a later round has to show it.
        spiked |= health - neighbour.CurrentHealth == 8 && !Effects<EnemyDeathSpikeAreaVFX>().empty();
        enemy.Deactivate();
    }
    EXPECT_TRUE(spread);
    EXPECT_TRUE(spiked);
    EXPECT_GT(Game::Current()->Stone->Amount, 0);
}

TEST_F(Enemies, AKnockedEnemyGetsUpWhereItLiesFromEitherSide) {
    int onBack = 0;
    for (const float push : {-1.F, 1.F}) {
        EnemyBehaviour& enemy = arena.SpawnStill(shambler, {6, 0, 0});
        game.Run(0.2F);
        enemy.TakeBlastDamage(1, Vec3{push * 110, 40, 0}, DamageType::Default);
        ASSERT_TRUE(Reaches(enemy, RagdollState::ResettingBones, 3.1F));
        const GameObject& hips = *enemy.ragdollBehaviour->hipsBone;
        const Vec3 lying = hips.Position();
        const Vec3 belly = hips.Forward();
        const Vec3 spine = hips.Up();
        EXPECT_LT(enemy.vfxPoint().y, 0.5F);
        // Multiplying by push lets one check serve both directions: pushed by -1 and lying at 5.5,
        // the body gives -0.5 x -1 = 0.5, above 0.3.
        EXPECT_GT((lying.x - arena.origin.x - 6) * push, 0.3F);
        // The hips' forward axis points out of the belly, so when it points up the body lies on
        // its back. The final count of 1 shows that the two pushes covered both sides.
        onBack += belly.y > 0;

        // The clip must begin as the body lies, without flipping or sliding.
        ASSERT_TRUE(Reaches(enemy, RagdollState::StandingUp, 0.4F));
        EXPECT_LT(Distance(hips.Position(), lying), 0.2F);
        // The product is positive only if the same side of the body still faces up; the next check
        // does the same for the direction of the spine.
        EXPECT_GT(hips.Forward().y * belly.y, 0);
        EXPECT_GT(Dot(hips.Up(), spine), 0.5F);
        ASSERT_TRUE(Reaches(enemy, RagdollState::Standing, 1.5F));
        EXPECT_GT(enemy.vfxPoint().y, 0.7F);
        // The enemy was spawned to stand still, so navigation is switched on to show that it can
        // walk to the player after getting up.
        enemy.enemyMovement->ForceEnableNavigation();
        EXPECT_TRUE(game.RunUntil([&] { return enemy.PlayerInAttackRange(); }, 6));
        enemy.Deactivate();
    }
    EXPECT_EQ(onBack, 1);
}

TEST_F(Enemies, ASinkingCorpseIgnoresKnocksAndItsSinkEndsWithIt) {
    EnemyBehaviour& enemy = arena.SpawnStill(shambler, {6, 0, 0});
    Kill(enemy);
    ASSERT_TRUE(Reaches(enemy, RagdollState::Dead, 3.1F));
    // Waits until the corpse is well into its sinking before the blast tries to knock it.
    game.Run(3);
    enemy.TakeBlastDamage(5, kUp * 200.F, DamageType::Default);
    EXPECT_EQ(enemy.ragdollBehaviour->CurrentState, RagdollState::Dead);

    enemy.Deactivate();
    ASSERT_EQ(&arena.SpawnStill(shambler, {6, 0, 0}), &enemy);
    // The same object stands here in a new life. A sink left over from the last one would lower it
    // or send it back to the pool within these 8 seconds.
    EXPECT_FALSE(game.RunUntil([&] { return Pooled(enemy) || enemy.vfxPoint().y < 0.6F; }, 8));
}

}  // namespace
}  // namespace game
