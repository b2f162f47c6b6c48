#include "content/clips/player/PlayerClips.h"
#include "content/models/MeshKit.h"
#include "content/models/characters/CharacterMeshes.h"
#include "content/models/characters/CharacterProps.h"
#include "content/models/humanoid/HumanoidModel.h"
#include "content/templates/player/CharacterDisplay.h"
#include "engine/animation/Animator.h"
#include "shots/Studio.h"

namespace game::content {
namespace {

const Mesh* CharacterMesh(size_t index) { return MeshOf("character/" + std::string(kCharacterIds[index])); }

GameObject& AddStand(Vec3 place, float yaw) {
    GameObject& stand = Harness::Root().AddChild("Stand", [](GameObject&) {});
    stand.SetPose(place, Yaw(yaw));
    return stand;
}

SHOTS(characters) {
    Harness& stage = studio.Stage();
    std::vector<CharacterDisplay> cast;
    for (size_t i = 0; i < kCharacterIds.size(); ++i) {
        GameObject& stand = AddStand({float(i % 4) * 1.7F - 2.9F + (i < 4 ? 0 : 0.75F), 0, i < 4 ? 0 : 4.6F}, 190);
        const CharacterDisplay& display = cast.emplace_back(AddCharacterDisplay(stand));
        display.skinnedMesh->mesh = CharacterMesh(i);
        display.cigar->SetActive(i == 0);
        display.animator->SetInteger("CharacterIndex", int(i));
        stand.SetActive(true);
    }
    stage.Run(0.2F);
    studio.Look({0, 1.05F, 2}, 18, 24, 0, 15);
    studio.Shoot("front");
    for (const CharacterDisplay& display : cast) display.animator->SetTrigger("CharacterSwitched");
    stage.Run(0.72F);
    studio.Shoot("greeting");
    stage.Run(1);
    studio.Look({0, 1, 2.3F}, 13, 50, 170, 30);
    studio.Shoot("behind");
}

struct Strip {
    AnimationClip clip;
    const Mesh* tool = nullptr;
    std::string_view gun;
};

/// One row for each clip, running from left to right.
void ShootStrips(Studio& studio, const std::string& name, const std::vector<Strip>& strips) {
    constexpr int kFrames = 10;
    std::deque<AnimatorController> controllers;
    Harness& stage = studio.Stage();
    for (size_t row = 0; row < strips.size(); ++row) {
        const Strip& strip = strips[row];
        controllers.emplace_back().AddLayer().State("Clip", strip.clip);
        for (int frame = 0; frame < kFrames; ++frame) {
            GameObject& stand = AddStand({float(frame) * 1.55F - 7.1F, 0, 7.5F - float(row) * 7.5F}, 115);
            const HumanoidModel body = AddHumanoid(stand, CharacterMesh(row), controllers.back());
            GameObject& grip = body.skeleton.AddGrip(kRightSide, "Grip");
            AddModel(grip, strip.tool).gameObject->SetLocalRotation(player_clips::ToolTilt());
            if (const Template* gun = Assets<Template>::Find(strip.gun)) grip.AddChild("Gun", *gun).SetActive(true);
            stand.SetActive(true);
            body.animator->speed = 0;
            body.animator->Play("Clip", float(frame) / (strip.clip.loops ? kFrames : kFrames - 1));
        }
    }
    stage.Step();
    studio.Look({0, 1, 0}, 30, 22, 0, 18);
    studio.Shoot(name);
    studio.Stage();  // the bodies must go before their controllers
}

SHOTS(clips) {
    using namespace player_clips;
    ShootStrips(studio, "body", {{StandUp()}, {Run()}, {Die()}});
    ShootStrips(studio, "work", {{Chop(), AxeMesh()}, {Mine(), PickaxeMesh()}, {Strafe(kRight)}});
    ShootStrips(studio, "gun", {{Equip(kGunHolds[0]), nullptr, "gun/revolver"}, {Shoot(kGunHolds[1]), nullptr, "gun/sawed_off"},
                                {Reload(kGunHolds[3]), nullptr, "gun/hunting_rifle"}});
}

}  // namespace
}  // namespace game::content
