/*
 * Plays short combat scenes through a Harness and boils each one down to a single float: damage,
 * distance, seconds or a count. Most scenes begin with a Night, which draws the gun and turns
 * critical hits off, then place dummies, set off gunfire, a blast or an affliction, and let game
 * time run before reading the wounds. Arrangement, waiting and reading must stay in that order,
 * because damage arrives during the waits. Enemies made by Dummy are measured, while those spawned
 * directly are only the cause of something. Scenes about trees, stones and logs skip the Night and
 * work the character directly.
 */
#include "combat/UpgradeTrials.h"

#include <gtest/gtest.h>

#include "combat/CombatTestKit.h"
#include "combat/enemies/EnemyMovement.h"
#include "combat/enemies/RagdollBehaviour.h"
#include "combat/enemies/effects/EnemyStatusVFX.h"
#include "combat/guns/GunBehaviour.h"
#include "combat/player/AnimationEventsListener.h"
#include "combat/player/FootstepSwapper.h"
#include "combat/player/PlayerMovement.h"
#include "combat/skills/DynamiteBehaviour.h"
#include "support/Arena.h"
#include "world/resources/StoneResourceBehaviour.h"
#include "world/resources/WoodResourceBehaviour.h"

namespace game::trials {
namespace {
using namespace combat_test;
using enum EnemyKind;

constexpr int kManyBullets = 500;  // enough to tell two chances apart
// Seconds that DamageOf runs before it adds up the wounds. Damage dealt later than this is not
// counted.
constexpr float kLongestAffliction = 12;

float Now() { return float(Time::Now()); }

/// The arena with the gun drawn and no critical hits. Its dummies stand still and are never knocked down by fire.
struct Night : Arena {
    explicit Night(Harness& harness) : Arena(harness), game(harness), gun(*player->gunBehaviour) {
        App::settingsSaveData.autoShot = 0;
        // Config is reached as const, so the cast writes into the config object itself. A random
        // critical hit would make the damage sums differ between runs.
        const_cast<GunConfig*>(gun.Config)->bulletConfig.criticalDamageChance = 0;
        player->gameObject->SetForward(kRight);
        // An enemy in front of the character while the gun gets ready. It is spawned directly and
        // so stays out of dummies, and it is gone before the scene proper begins.
        const EnemyBehaviour& threat = SpawnStill(shambler, {9, 0, 0});
        EXPECT_TRUE(game.RunUntil([this] { return gun.IsReady(); }));
        threat.Deactivate();
        game.Run(0.5F);
    }

    // The offset is taken from the arena's origin. Being listed in dummies is what makes an enemy
    // count in DamageDealt and DummiesHurt.
    EnemyBehaviour& Dummy(Vec3 offset, EnemyKind kind = shambler) {
        EnemyBehaviour& enemy = Toughen(SpawnStill(kind, offset));
        enemy.canBeKnockedWithCriticalDamage = false;
        dummies.push_back(&enemy);
        return enemy;
    }
    float DamageDealt() const {
        int sum = 0;
        for (const EnemyBehaviour* dummy : dummies) sum += Wounds(*dummy);
        return float(sum);
    }

    /// Holds the trigger, and gives the time of each shot.
    std::vector<float> Shoot(size_t shots) const {
        std::vector<float> times;
        // The subscription belongs to this local object and ends with it, so the handler cannot
        // outlive the vector it fills.
        const Object listener;
        gun.OnShoot.Subscribe(&listener, [&] { times.push_back(Now()); });
        game.Hold(Control::MouseLeft);
        // Running out of time records a failure, but the button is still released and the shorter
        // list returned.
        EXPECT_TRUE(game.RunUntil([&] { return times.size() == shots; }, 60));
        game.Release(Control::MouseLeft);
        return times;
    }
    // Turns the bullet budget into shots: a gun with a base of 5 bullets per shot fires 500 / 5 =
    // 100 times. The division drops any remainder.
    int ManyShots() const {
        return kManyBullets / int(gun.Config->GetGunStat(GunStatName::GUN_STAT_BULLETS_PER_SHOT).baseValue);
    }
    /// Hurries through the shots, and waits for what they do.
    void Riddle(EnemyBehaviour& target, int shots) const {
        gun.Target = &target;
        // Gives the gun time to come round to its new target before the trigger is held.
        game.Run(0.3F);
        gun.fireRate = 100;
        // One clip holds the whole burst, so no reload breaks into it.
        gun.CurrentClipSize = gun.MaxClipSize = shots;
        Shoot(size_t(shots));
        game.Run(1);
    }
    /// Two ranks, wide enough to catch the widest fan.
    float RiddleACrowd(int shots) {
        for (const float distance : {3.5F, 4.7F}) {
            // Place 0 comes first so that dummies.front(), which the gun aims at, stands straight
            // ahead in the nearer rank. Steps of 12 degrees to 5 places on either side span -60 to
            // 60 degrees, giving 11 dummies a rank and 22 in all.
            for (const int place : {0, -1, 1, -2, 2, -3, 3, -4, 4, -5, 5})
                Dummy(Yaw(12.F * float(place)) * kRight * distance);
        }
        Riddle(*dummies.front(), shots);
        return DamageDealt();
    }

    // Lets a dummy that was standing still navigate for one second, and gives the straight
    // distance between its two positions.
    float WalkOf(const EnemyBehaviour& enemy) const {
        const Vec3 start = enemy.Position();
        enemy.enemyMovement->ForceEnableNavigation();
        game.Run(1);
        return Distance(start, enemy.Position());
    }

    /// Smashers, whom no blast moves, at growing distances from `centre`.
    void LineUpFrom(Vec3 centre) {
        // Dummy adds the origin back, so it is subtracted here. The line runs from 0.5 to 0.5 +
        // 0.06 * 59 = 4.04 units, nearest first, which turns a count of the hurt into a measure of
        // reach: wounds out to 2 units mean 26 dummies.
        for (int i = 0; i < 60; ++i) Dummy(Flat(centre - origin) + kForward * (0.5F + 0.06F * float(i)), smasher);
    }
    float DummiesHurt() const {
        return float(std::ranges::count_if(dummies, [](const EnemyBehaviour* dummy) { return Wounds(*dummy) > 0; }));
    }

    bool RunToThrow() const {
        return game.RunUntil([] { return !Flying<DynamiteBehaviour>().empty(); }, 15);
    }
    /// Lines the dummies up just before the first stick goes off, and stops before the second does.
    Night& BlastWithAStick() {
        // Without a throw no smashers are placed, and DummiesHurt then gives 0.
        if (!RunToThrow()) return *this;
        const DynamiteBehaviour& stick = *Flying<DynamiteBehaviour>().front();
        game.Run(0.95F);
        // The position is read after the wait, so the line starts from where the stick has got to
        // and not from where it was thrown.
        LineUpFrom(stick.Position());
        game.Run(0.25F);
        return *this;
    }
    // Kills the exploder first and lines the smashers up 0.95 seconds later, around the place
    // where it then is. It is not a Dummy, so its own fatal wound stays out of the results and
    // dummies.at(0) is the nearest smasher.
    Night& BlastWithAnExploder() {
        EnemyBehaviour& bomb = SpawnStill(exploder, {8, 0, 0});
        bomb.TakeDefaultDamage(bomb.MaxHealth);
        game.Run(0.95F);
        LineUpFrom(bomb.Position());
        game.Run(0.3F);
        return *this;
    }

    // Afflicts one dummy once, through whichever member function is passed, and gives the total
    // damage after the wait.
    float DamageOf(void (EnemyBehaviour::*afflict)()) {
        (Dummy({5, 0, 0}).*afflict)();
        game.Run(kLongestAffliction);
        return DamageDealt();
    }
    /// Lets a tick kill a few enemies in the middle of many, and counts the effects that then follow the many.
    template <class Effect>
    float SpreadOf(void (EnemyBehaviour::*afflict)()) {
        for (int i = 0; i < 40; ++i) Dummy({8, 0, 0}, smasher);
        for (int i = 0; i < 8; ++i) {
            EnemyBehaviour& victim = SpawnStill(smasher, {8, 0, 0});
            // Health is cut to 1 before the affliction, so that the first tick of damage is enough
            // to kill.
            victim.CurrentHealth = 1;
            (victim.*afflict)();
        }
        game.Run(0.7F);
        // The projection reads each effect's Target, so an effect that follows nobody is left out.
        return float(std::ranges::count_if(Showing<Effect>(), &Effect::Target));
    }

    // Kills 2000 enemies on one spot so that rare drops and death effects show up. Each body is
    // deactivated at once to keep them from piling up, and a step after every tenth kill, 200 in
    // all, lets the game handle what the deaths set off.
    Night& Slaughter() {
        for (int i = 0; i < 2000; ++i) {
            EnemyBehaviour& enemy = SpawnStill(shambler, {6, 0, 0});
            enemy.TakeDamage(enemy.MaxHealth);
            enemy.Deactivate();
            if (i % 10 == 0) game.Step();
        }
        game.Run(0.2F);
        return *this;
    }

    Harness& game;
    // Bound from player, which belongs to the Arena base and is therefore ready before this member
    // is initialised.
    GunBehaviour& gun;
    // Borrowed pointers, in order of creation. Several trials rely on the first or last entry
    // being a particular dummy.
    std::vector<EnemyBehaviour*> dummies;
};

// Adds what the character has already gathered to the drops still in use in the pool, so a drop
// counts whether or not it was picked up.
template <class Drop>
float DropsOfTheDead(Harness& game, ResourceType type) {
    Night(game).Slaughter();
    return float(TheGame().GetResource(type).Amount + Arena::InUse<Drop>(TheGame().materialsPool).size());
}

float Walk(Harness& game, Control key) {
    const Vec3 start = Hero().Position();
    game.Hold(key);
    game.Run(1);
    game.Release(key);
    // The character may still be slowing down after the release, and that stretch belongs to the
    // distance.
    game.Run(0.5F);
    return Distance(start, Hero().Position());
}

struct Blow {
    float damage;
    float seconds;
};

/// Waits for the tool to strike the node.
Blow NextBlow(Harness& game, const ResourceBehaviour& node) {
    // The clock starts at the call, so the seconds are a full swing only when the previous blow
    // has just landed. A node going from 1000 to 990 after half a second gives {10, 0.5}.
    const int health = node.CurrentHealth;
    const float start = Now();
    EXPECT_TRUE(game.RunUntil([&] { return node.CurrentHealth < health; }));
    return {float(health - node.CurrentHealth), Now() - start};
}

/// The nearest node, with the character in full swing beside it.
template <class Node>
Node& Worked(Harness& game) {
    Node& node = Nearest<Node>();
    // Enough health to outlast the few blows that a trial needs.
    node.CurrentHealth = node.MaxHealth = 1000;
    StandBy(node);
    // This blow is thrown away, because its time includes getting into the swing.
    NextBlow(game, node);
    return node;
}

// Worked runs first, as the argument, and returns just after a blow, so NextBlow times one whole
// swing.
template <class Node>
Blow BlowOn(Harness& game) {
    return NextBlow(game, Worked<Node>(game));
}

/// The times of a clip's shots, and of the first from the next clip.
std::vector<float> ThroughAClip(Harness& game) {
    const Night night(game);
    // One shot more than the clip holds. With a clip of 6 there are 7 times: the gap between the
    // fifth and sixth is the ordinary pace, and the one between the sixth and seventh is the
    // reload.
    return night.Shoot(size_t(night.gun.CurrentClipSize) + 1);
}
}  // namespace

float SecondsPerShot(Harness& game) {
    const std::vector<float> times = ThroughAClip(game);
    // The last two shots of the first clip, which needs a clip of at least 2.
    return times.end()[-2] - times.end()[-3];
}

float SecondsToSecondShot(Harness& game) {
    const std::vector<float> times = Night(game).Shoot(2);
    return times.back() - times.front();
}

float PauseToReload(Harness& game) {
    const std::vector<float> times = ThroughAClip(game);
    return times.end()[-1] - times.end()[-2];
}

float ShotsInAClip(Harness& game) {
    const Night night(game);
    int shots = 0;
    // Counts shots really fired instead of reading the clip size, so a shot that used up no
    // ammunition would count too. The step lets the gun begin its reload before the condition is
    // read again.
    for (; !night.gun.Reloading; ++shots) {
        night.Shoot(1);
        game.Step();
    }
    return float(shots);
}

float DamageToOne(Harness& game) {
    Night night(game);
    night.Riddle(night.Dummy({3, 0, 0}), 2 * night.ManyShots());
    return night.DamageDealt();
}

float DamageOfAClip(Harness& game) {
    Night night(game);
    // The clip size is read before Riddle overwrites it, so a larger clip means more shots here,
    // whereas DamageToACrowd fires a number that ignores the clip.
    return night.RiddleACrowd(night.gun.CurrentClipSize);
}

float DamageToACrowd(Harness& game) {
    Night night(game);
    return night.RiddleACrowd(night.ManyShots());
}

float DamageToAFile(Harness& game) {
    Night night(game);
    for (int i = 0; i < 8; ++i) night.Dummy({3 + 0.8F * float(i), 0, 0});
    // The gun aims at the last of eight dummies in a row, from 3 to 8.6 units away, so its bullets
    // must get past the others to reach it.
    night.Riddle(*night.dummies.back(), 3);
    return night.DamageDealt();
}

float DamageToABystander(Harness& game) {
    Night night(game);
    // Stands a quarter turn away from the line of fire. Only its own wounds are returned.
    const EnemyBehaviour& bystander = night.Dummy({0, 0, 2.5F});
    night.Riddle(night.Dummy({2.5F, 0, 0}), 30);
    return float(Wounds(bystander));
}

float WalkAfterBeingShot(Harness& game) {
    Night night(game);
    EnemyBehaviour& enemy = night.Dummy({5, 0, 0});
    night.Riddle(enemy, 3);
    return night.WalkOf(enemy);
}

float WalkWithTheGun(Harness& game) {
    const Night night(game);
    return Walk(game, Control::KeyD);
}

float HitsSurvived(Harness& game) {
    int hits = 0;
    for (; Hero().Alive(); ++hits) {
        // A hit during immunity would be counted without doing harm, so each one waits for the
        // immunity to pass.
        game.RunUntil([] { return !Hero().IsImmuneToDamage(); });
        Hero().TakeDamage(1, false);
    }
    // The last hit is the fatal one: a character who dies on the third has survived 2.
    return float(hits - 1);
}

float DamageFromHittingBack(Harness& game) {
    Night night(game);
    night.Dummy({4, 0, 0});
    // The trigger is not touched in this trial, so wounds on the dummy come from the character's
    // answer to the hit.
    Hero().TakeDamage(1, false);
    game.Run(3);
    return night.DamageDealt();
}

// Footprints are rare, so the character stamps on the spot, far faster than it could walk.
float FootprintsPerStep(Harness& game) {
    const Night night(game);
    int steps = 0;
    int footprints = 0;
    for (int round = 0; round < 60; ++round) {
        for (int i = 0; i < 16; ++i) game.Step(0.1F);
        // A round stops at its first footprint, and the raise that made it is counted as a step.
        // If each of the 60 rounds took 10 raises, the result would be 60 / 600 = 0.1.
        for (int i = 0; i < 200 && Showing<PlayerFrostFootstepVFX>().empty(); ++i, ++steps) {
            Hero().eventsListener->OnFootstepEvent.Raise();
        }
        for (const auto* footprint : Showing<PlayerFrostFootstepVFX>()) {
            // Cleared so that the next round does not start with a footprint already showing.
            footprint->Deactivate();
            ++footprints;
        }
    }
    return float(footprints) / float(steps);
}

float LogsCarried(Harness& game) {
    std::vector<const ResourceDropBehaviour*> logs;
    // Twelve logs in a ring of radius 2, with one press of the key for each, so the presses do not
    // limit how many are carried.
    for (int yaw = 0; yaw < 360; yaw += 30) logs.push_back(&DropLog(game, Yaw(float(yaw)) * kForward * 2.F));
    for (size_t i = 0; i < logs.size(); ++i) game.Press(Control::KeySpace);
    return float(std::ranges::count_if(logs, &ResourceDropBehaviour::Picked));
}

float WalkLostToALog(Harness& game) {
    const Vec3 start = Hero().Position();
    const float unladen = Walk(game, Control::KeyA);
    // Both walks start from the same place, so the log is the difference between them.
    Place(start);
    DropLog(game, kRight);
    game.Press(Control::KeySpace);
    return unladen - Walk(game, Control::KeyA);
}

float DamageOfAChop(Harness& game) { return BlowOn<WoodResourceBehaviour>(game).damage; }
float DamageOfAPickBlow(Harness& game) { return BlowOn<StoneResourceBehaviour>(game).damage; }
float SecondsPerChop(Harness& game) { return BlowOn<WoodResourceBehaviour>(game).seconds; }
float SecondsPerPickBlow(Harness& game) { return BlowOn<StoneResourceBehaviour>(game).seconds; }

float HealthLeftInANearlyFelledTree(Harness& game) {
    auto& tree = Worked<WoodResourceBehaviour>(game);
    // Worked has landed one blow on a full node, so the wounds equal the damage of a blow. If that
    // is 20, health becomes 23 and an ordinary blow leaves 3; less than 3 means that something
    // more was taken.
    tree.CurrentHealth = Wounds(tree) + 3;
    NextBlow(game, tree);
    game.Run(0.3F);
    return float(tree.CurrentHealth);
}

float DamageOfABurn(Harness& game) { return Night(game).DamageOf(&EnemyBehaviour::SetOnFire); }
float DamageOfAFrost(Harness& game) { return Night(game).DamageOf(&EnemyBehaviour::SetOnFrost); }
float BurnsSpread(Harness& game) { return Night(game).SpreadOf<ZombieBurningVFX>(&EnemyBehaviour::SetOnFire); }
float FrostsSpread(Harness& game) { return Night(game).SpreadOf<EnemyFrostVFX>(&EnemyBehaviour::SetOnFrost); }

float FelledByCatchingFire(Harness& game) {
    const Night night(game);
    int felled = 0;
    for (int i = 0; i < 300; ++i) {
        EnemyBehaviour& enemy = night.SpawnStill(shambler, {5, 0, 0});
        enemy.SetOnFire();
        // Read straight after the fire is set, before any step, so it catches a fall caused by
        // catching fire and not by the burning.
        felled += int(!enemy.ragdollBehaviour->Standing());
        enemy.Deactivate();
        game.Step();
    }
    return float(felled);
}

float SticksPerSecond(Harness& game) {
    const Night night(game);
    const float start = Now();
    if (!night.RunToThrow()) return 0;
    // Shorter than the 0.95 seconds for which BlastWithAStick counts on an unexploded stick, so
    // the first throw is still in flight when the sticks are counted.
    game.Run(0.8F);
    return float(Flying<DynamiteBehaviour>().size()) / (Now() - start);
}

// BlastWithAStick returns a reference to the temporary Night, which lives until the end of this
// full expression. The result must be read within it.
float DamageOfAStick(Harness& game) { return float(Wounds(*Night(game).BlastWithAStick().dummies.at(0))); }
float ReachOfAStick(Harness& game) { return Night(game).BlastWithAStick().DummiesHurt(); }

float BurnsFromAStick(Harness& game) {
    Night night(game);
    size_t burns = 0;
    for (int stick = 0; stick < 4; ++stick) {
        night.BlastWithAStick();
        burns += Showing<ZombieBurningVFX>().size();
        // The list is emptied along with the scene, so the next stick meets only its own line of
        // smashers.
        for (const EnemyBehaviour* dummy : std::exchange(night.dummies, {})) dummy->Deactivate();
    }
    return float(burns);
}

float DamageOfAnExploder(Harness& game) { return float(Wounds(*Night(game).BlastWithAnExploder().dummies.at(0))); }
float ReachOfAnExploder(Harness& game) { return Night(game).BlastWithAnExploder().DummiesHurt(); }

float WidthOfAFrostZone(Harness& game) {
    const Night night(game);
    EnemyBehaviour& enemy = night.SpawnStill(crawler, {5, 0, 0});
    enemy.TakeDefaultDamage(enemy.MaxHealth);
    game.Run(1);
    const PlayerMovement& walker = *Hero().playerMovement;
    game.Hold(Control::KeyD);
    // The walk starts outside the zone and goes straight through, so the result is the length of
    // the path between entering and leaving.
    EXPECT_TRUE(game.RunUntil([&] { return walker.InFrost; }, 3));
    const Vec3 edge = Hero().Position();
    EXPECT_TRUE(game.RunUntil([&] { return !walker.InFrost; }, 6));
    return Distance(edge, Hero().Position());
}

float HealthFromAHealer(Harness& game) {
    Night night(game);
    EnemyBehaviour& patient = night.Dummy({5, 0, 0});
    // The result includes this starting point, so 1 means that nothing was healed.
    patient.CurrentHealth = 1;
    night.SpawnStill(healer, {6, 0, 0});
    game.Run(5);
    return float(patient.CurrentHealth);
}

float WalkAfterAHealerDies(Harness& game) {
    Night night(game);
    const EnemyBehaviour& enemy = night.Dummy({5, 0, 0});
    EnemyBehaviour& mourned = night.SpawnStill(healer, {7, 0, 0});
    // The healer lives for one step before it is killed, two units from the enemy whose walk is
    // measured.
    game.Step();
    mourned.TakeDefaultDamage(mourned.MaxHealth);
    return night.WalkOf(enemy);
}

float DamageFromAThrower(Harness& game) {
    Night night(game);
    // Stands between the character and the thrower. The thrower is not a Dummy, so harm to it is
    // not counted.
    night.Dummy({3, 0, 0});
    night.SpawnStill(thrower, {6, 0, 0});
    game.Run(3);
    return night.DamageDealt();
}

float DamageFromTheDead(Harness& game) {
    Night night(game);
    // One unit from the spot where Slaughter kills, so it takes whatever harm the deaths do around
    // them.
    night.Dummy({5, 0, 0});
    return night.Slaughter().DamageDealt();
}

float WoodFromTheDead(Harness& game) { return DropsOfTheDead<WoodResourceDropBehaviour>(game, ResourceType::wood); }
float StoneFromTheDead(Harness& game) { return DropsOfTheDead<StoneResourceDropBehaviour>(game, ResourceType::stone); }

}  // namespace game::trials
