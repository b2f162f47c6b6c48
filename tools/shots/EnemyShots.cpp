/*
 * Photographs enemy bodies as motionless statues, with no fight going on. Statue builds one body
 * and freezes it at a moment of a clip; enemy_models lines up the whole cast with it by day and by
 * night, and enemy_clips uses it through ShootStrips to lay clips out as rows of frames. In both,
 * the stage is taken before the statues are added, and one step is run before the picture.
 */
#include "content/clips/enemies/EnemyAnimators.h"
#include "content/clips/enemies/EnemyClips.h"
#include "content/models/enemies/EnemyMeshes.h"
#include "content/models/humanoid/HumanoidModel.h"
#include "engine/animation/Animator.h"
#include "shots/Studio.h"

namespace {
using namespace game;
using namespace game::content;
using enum EnemyKind;

/// A body held still at one moment of a clip.
void Statue(EnemyKind kind, Vec3 position, float yaw, const char* clip, float seconds, int wounds = 0) {
    // Stays inactive until the body, pose and scale are set; the clip is sampled only once it is
    // active.
    GameObject& stand = Harness::Root().AddChild("Statue");
    stand.SetActive(false);
    const auto body = AddHumanoid(stand, EnemyMesh(kind, wounds), AnimatorOf(kind).controller, ProportionsOf(kind));
    // Switched off so that the step before the picture does not play the animation on; SampleClip
    // below sets the pose instead.
    body.animator->SetEnabled(false);
    body.renderer->material.rim = 0.4F;
    stand.SetPose(position, Yaw(yaw));
    stand.SetLocalScale(kind == smasher ? 1.6F : 1);
    stand.SetActive(true);
    body.animator->SampleClip(clip, seconds);
}

// One row of a sheet; seconds is the moment shown by its last frame.
struct Strip {
    EnemyKind kind;
    const char* clip;
    float seconds;
};

void ShootStrips(Studio& studio, const std::string& name, const std::vector<Strip>& strips, float cell = 2) {
    constexpr int kFrames = 9;
    Harness& stage = studio.Stage();
    for (size_t row = 0; row < strips.size(); ++row) {
        // Centres the rows around 0, the first one at the largest z: four rows with a cell of 2
        // stand at 7.5, 2.5, -2.5 and -7.5.
        const float z = (float(strips.size() - 1) / 2 - float(row)) * cell * 2.5F;
        for (int frame = 0; frame < kFrames; ++frame) {
            // Divides by 8 because the nine frames include both ends: a strip of 0.6 seconds is
            // sampled every 0.075 seconds.
            const float seconds = strips[row].seconds * float(frame) / (kFrames - 1);
            Statue(strips[row].kind, {(float(frame) - float(kFrames - 1) / 2) * cell, 0, z}, 115, strips[row].clip,
                   seconds);
        }
    }
    // The camera's first two figures grow with the cell as the grid does, 110 for a cell of 2 and
    // 176 for 3.2.
    studio.Look(kUp * cell * 0.4F, cell * 55, 28, 0, 6);
    stage.Step();
    studio.Shoot(name);
}
}  // namespace

SHOTS(enemy_models) {
    for (const Hour hour : {Hour::Day, Hour::Night}) {
        Harness& stage = studio.Stage(hour);
        // The number is the state of wounds that picks the mesh, so the shambler appears three
        // times.
        const std::pair<EnemyKind, int> cast[] = {{shambler, 0}, {shambler, 1}, {shambler, 2}, {healer, 0},
                                                  {thrower, 0},  {exploder, 0}, {crawler, 0},  {smasher, 0}};
        float x = -6.6F;
        for (const auto& [kind, wounds] : cast) {
            // The smasher is scaled by 1.6 and needs a wider gap before it: it stands at 6.04
            // rather than 5.44.
            x += kind == smasher ? 0.6F : 0;
            Statue(kind, {x, 0, -2.4F}, 165, "Stand", 0, wounds);
            Statue(kind, {x, 0, 1.8F}, 40, "Run", 0.1F, wounds);
            // The meshes are the same at night, so the counts are printed in one of the two passes
            // only.
            if (hour == Hour::Day)
                fmt::print("{}: {} triangles\n", NameOf(kind), EnemyMesh(kind, wounds)->TriangleCount());
            x += 1.72F;
        }
        studio.Look(kUp, 55, hour == Hour::Day ? 35 : 50, 0, 10);
        stage.Step();
        studio.Shoot(hour == Hour::Day ? "day" : "night");
    }
}

SHOTS(enemy_clips) {
    ShootStrips(studio, "shambler",
                {{shambler, "Run", 0.62F},
                 {shambler, "Attack", 0.6F},
                 {shambler, kStandUpBelly, 1.32F},
                 {shambler, kStandUpBack, 1.34F}});
    ShootStrips(
        studio, "armed",
        {{healer, "Attack", 0.6F}, {thrower, "Attack", 0.9F}, {thrower, "Throw", 0.76F}, {healer, kStandUpBack, 1.3F}});
    ShootStrips(studio, "fused",
                {{exploder, "Run", 0.46F},
                 {exploder, "ExplodeAttack", 1},
                 {crawler, "Run", 0.4F},
                 {crawler, "ExplodeAttack", 0.5F}});
    // The wider cell makes room for the larger body, with the frames 3.2 units apart instead of 2.
    ShootStrips(studio, "smasher", {{smasher, "Run", 0.8F}, {smasher, "SmashAttack", 1.8F}, {smasher, "Death", 1.5F}},
                3.2F);
}
