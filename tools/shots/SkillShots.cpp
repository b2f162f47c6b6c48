/*
 * Photographs the skills in the middle of their effect, with one helper placing the character
 * inside a ring of enemies. The special skills are shot by booting once per character and waiting
 * for the recharge, the dynamite by waiting until one is in use. From that moment a fixed delay
 * picks the instant of the picture.
 */
#include "app/run/Game.h"
#include "combat/enemies/EnemyBehaviour.h"
#include "combat/player/PlayerBehaviour.h"
#include "combat/skills/DynamiteBehaviour.h"
#include "combat/skills/SpecialSkillSpawner.h"
#include "shots/Studio.h"
#include "support/Arena.h"
#include "support/Purchases.h"
#include "world/daynight/DayNightManager.h"

namespace game {
namespace {

/// The fifth night, with the character among enemies that stand still.
Harness& Surrounded(Studio& studio, int character, Profile profile) {
    Harness& game = studio.Boot({.profile = profile, .character = character});
    game.StartRun();
    DayNightManager& cycle = *Game::Current()->dayNightManager;
    game.RunUntil([&] { return cycle.DayIndex == 0; });
    cycle.DayIndex = 4;
    const Arena arena(game);
    arena.MovePlayer(kRight * 5.F);
    game.Run(4);
    for (int i = 0; i < 8; ++i) {
        // The first enemy stands 3 units away at 90 degrees. The others follow in steps of 47
        // degrees, at 5 and 4 units in turn, so enemy 1 is at 137 degrees and 5 units. The eighth
        // ends at 419, or 59 degrees, just short of closing the ring.
        EnemyBehaviour& enemy = arena.SpawnStill(
            EnemyKind::shambler, kRight * 5.F + Yaw(float(90 + i * 47)) * kForward * float(i == 0 ? 3 : 4 + i % 2));
        // Both values have to change together, or the enemy would count as wounded or overfull.
        enemy.CurrentHealth = enemy.MaxHealth = 500;
    }
    game.Run(1);
    return game;
}

SHOTS(special) {
    struct Moment {
        const char* name;
        float afterFiring;
    };
    // The position in this list is also the character's number, so the order has to match the
    // game's characters.
    constexpr std::array<Moment, 8> kMoments{{{"bullet_circle", 0.13F},
                                              {"throwing_axes", 0.8F},
                                              {"arrow_rain", 0.5F},
                                              {"boomerang", 0.45F},
                                              {"light_radiation", 0.2F},
                                              {"floating_gun", 0.06F},
                                              {"orbs", 0.5F},
                                              {"lightning", 2.13F}}};
    for (size_t i = 0; i < kMoments.size(); ++i) {
        Harness& game = Surrounded(studio, int(i), Profile::Maxed);
        SpecialSkillBase& skill = *Game::Current()->specialSkillSpawner->specialSkill;
        game.RunUntil([&] { return skill.RechargeTimer + Harness::kFrame >= skill.RechargeDuration; });
        // The wait ended one frame before firing, so that frame is added to the delay.
        game.Run(kMoments[i].afterFiring + Harness::kFrame);
        studio.Shoot(kMoments[i].name);
    }
    studio.MeshSheet("models", "skill/", 120);
}

SHOTS(dynamite) {
    Harness& game = Surrounded(studio, 0, Profile::Starter);
    for (const char* id : {"explosive_dynamite", "explosive_triple_threat"}) GrantSkill(id);
    game.RunUntil([] { return !Arena::InUse<DynamiteBehaviour>(Game::Current()->bulletPool).empty(); });
    game.Run(0.85F);
    studio.Shoot("thrown");
    // Time runs on from the first picture, so the blast is taken about 1.45 seconds after the
    // dynamite appeared.
    game.Run(0.6F);
    studio.Shoot("blast");
}

}  // namespace
}  // namespace game
