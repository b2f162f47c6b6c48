#include <gtest/gtest.h>

#include "app/frame/App.h"
#include "app/run/Game.h"
#include "combat/CombatTestKit.h"
#include "combat/enemies/EnemyBehaviour.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/guns/GunBehaviour.h"
#include "combat/guns/GunPrefab.h"
#include "combat/player/FootstepSwapper.h"
#include "combat/player/HarvestToolBehaviour.h"
#include "combat/player/HidableObject.h"
#include "combat/player/PlayerAnimationsBehaviour.h"
#include "combat/player/PlayerBehaviour.h"
#include "combat/player/PlayerItemSwitcher.h"
#include "combat/player/PlayerLookPoint.h"
#include "combat/player/PlayerMovement.h"
#include "combat/player/SmallTreeHideTrigger.h"
#include "content/Layers.h"
#include "content/models/humanoid/Skeleton.h"
#include "content/models/island/NodeMeshes.h"
#include "content/templates/island/Piece.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Joints.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "support/Harness.h"
#include "world/daynight/DayNightManager.h"
#include "world/map/MapGenerator.h"
#include "world/map/UnlockableChunk.h"
#include "world/resources/CampfireBehaviour.h"
#include "world/resources/Resource.h"
#include "world/resources/ResourceDropBehaviour.h"
#include "world/resources/ScrapResourceBehaviour.h"
#include "world/resources/StoneResourceBehaviour.h"
#include "world/resources/WoodResourceBehaviour.h"
#include "world/tutorial/TutorialManager.h"

namespace game {
namespace {
using namespace combat_test;
using enum UpgradeTypeEnum;

Animator& Body() { return *Hero().animationBehaviour->animator; }
PlayerItem Held() { return Hero().itemSwitcher->EquippedItem; }

/// An enemy that outlasts the test.
EnemyBehaviour& Spawn(Vec3 fromHero, EnemyKind kind = EnemyKind::shambler) {
    return Toughen(*TheGame().enemyManager->SpawnEnemyAt(kind, Hero().Position() + fromHero));
}

TEST(Player, IsTheChosenCharacterAndStandsUpBeforeItCanWalk) {
    Harness game({.character = 1});
    game.RunToPreRun();
    const CharacterConfig& lumberjack = App::Database->characters[1];
    EXPECT_EQ(Hero().skinnedMesh->mesh, lumberjack.mesh);
    EXPECT_FALSE(Hero().cigar->ActiveSelf());
    EXPECT_EQ(Hero().CurrentHealth, int(lumberjack.GetCharacterStat(CharacterStatName::MAX_HEALTH).baseValue));
    EXPECT_TRUE(Body().IsInState(0, "StandUp"));

    const Vec3 start = Hero().Position();
    game.Hold(Control::KeyA);
    game.StartRun();
    EXPECT_LT(Distance(Hero().Position(), start), 0.05F);
    game.Run(0.3F);
    EXPECT_LT(Hero().Position().x, start.x - 0.7F);
    EXPECT_TRUE(Body().IsInState(0, "Run"));
}

TEST(Player, WalksAtItsSpeedByKeysStickAndJoystick) {
    Harness game;
    StartDay(game);
    game.ConnectGamepad();
    const Vec3 start = Hero().Position();
    const auto expectWalk = [&](const char* device, Vec3 direction) {
        game.Run(0.3F);
        Place(start);
        game.Run(0.1F);
        const Vec3 velocity = (Hero().Position() - start) / 0.1F;
        EXPECT_LT(Distance(velocity, direction * (PlayerBehaviour::MoveSpeed() + 1)), 0.1F) << device;
        EXPECT_LT(Angle(Hero().Forward(), direction), 1) << device;
    };
    game.Hold(Control::KeyS);
    expectWalk("keys", -kForward);
    game.Release(Control::KeyS);
    game.MoveStick(Control::PadLeftStick, {0.5F, 0});
    expectWalk("a stick, however lightly pushed", kRight);
    game.Push({.kind = DeviceEvent::Kind::TouchDown, .value = {300, 250}});
    game.Step();
    game.Push({.kind = DeviceEvent::Kind::TouchMoved, .value = {180, 250}});
    expectWalk("the joystick, which wins over the stick", -kRight);
}

TEST(Player, FrostSlowsItUntilAMomentAfterItLeaves) {
    Harness game;
    StartDay(game);
    PlayerMovement& movement = *Hero().playerMovement;
    const float free = movement.ControllerMoveSpeed();
    int entries = 0;
    movement.OnFrostEnter.Subscribe(&movement, [&] { ++entries; });
    movement.FrostEnter();
    movement.TryExitFrost();
    game.Run(0.05F);
    movement.FrostEnter();
    game.Run(0.3F);
    EXPECT_FLOAT_EQ(movement.ControllerMoveSpeed(), free * 0.6F);
    EXPECT_TRUE(movement.feetFrostLeft->ActiveInHierarchy());
    EXPECT_EQ(entries, 1);
    movement.TryExitFrost();
    game.Run(0.15F);
    EXPECT_EQ(movement.ControllerMoveSpeed(), free);
    EXPECT_FALSE(movement.feetFrostRight->ActiveInHierarchy());
}

TEST(Player, AHitGivesImmunityAndBlastsTheNearbyButGivingUpStillKills) {
    Harness game;
    StartDay(game);
    const EnemyBehaviour& near = Spawn({-4, 0, 0});
    const EnemyBehaviour& exploder = Spawn({0, 0, -5}, EnemyKind::exploder);
    const EnemyBehaviour& far = Spawn({0, 0, 11});
    const int hearts = Hero().CurrentHealth;
    Hero().TakeDamage(1, false);
    game.Run(0.6F);
    Hero().TakeDamage(1, false);
    EXPECT_EQ(Hero().CurrentHealth, hearts - 1);
    EXPECT_EQ(near.CurrentHealth, near.MaxHealth - 1);
    EXPECT_EQ(exploder.CurrentHealth, exploder.MaxHealth);
    EXPECT_EQ(far.CurrentHealth, far.MaxHealth);

    ASSERT_TRUE(Hero().IsImmuneToDamage());
    Hero().TakeDamage(hearts, true);
    EXPECT_FALSE(TheGame().InGameplay);
    game.Step();
    EXPECT_TRUE(Body().IsInState(0, "Death"));
}

TEST(Player, WithTheIgnitionSkillAHitKillsTheBurningAndLightsTheNearby) {
    Harness game;
    StartDay(game);
    GrantUpgrade(Fire_IgniteEnemiesOnDamageTaken);
    EnemyBehaviour& burning = Spawn({0, 0, 11});
    const EnemyBehaviour& near = Spawn({-4, 0, 0});
    burning.SetOnFire();
    Hero().TakeDamage(1, false);
    game.Run(1.5F);
    EXPECT_FALSE(burning.Alive());
    EXPECT_TRUE(near.Alive());
    EXPECT_LT(near.CurrentHealth, near.MaxHealth - 1);
    EXPECT_FALSE(Hero().hitVfx->ActiveSelf()) << "or the next hit could not switch it on";
}

TEST(Player, HealthSkillsMoveOneHeartAndNeverTakeTheLast) {
    Harness game;
    StartDay(game);
    const int hearts = Hero().MaxHealth;
    GrantUpgrade(Char_MaxHealth, 2);
    EXPECT_EQ(Hero().MaxHealth, hearts + 2);
    EXPECT_EQ(Hero().CurrentHealth, hearts + 1);
    Hero().Heal();
    Hero().Heal();
    EXPECT_EQ(Hero().CurrentHealth, hearts + 2);

    Hero().TakeDamage(hearts + 1, false);
    for (const float loss : {-1.F, -20.F}) {
        GrantUpgrade(Char_MaxHealth, loss);
        EXPECT_EQ(Hero().CurrentHealth, 1);
        EXPECT_GE(Hero().MaxHealth, 1);
    }
}

TEST(Player, DrawsEachGunAndHoldsItInBothHandsTowardsTheTarget) {
    for (int index = 0; index < 6; ++index) {
        SCOPED_TRACE(index);
        Harness game({.gun = index});
        game.StartNight();
        App::settingsSaveData.autoShot = 0;
        const GunBehaviour& gun = *Hero().gunBehaviour;
        EnemyBehaviour& enemy = Spawn({-7, 0, 0});
        ASSERT_TRUE(game.RunUntil([] { return Hero().itemSwitcher->IsEquipping(); }, 0.2F));
        game.Run(1.3F);
        ASSERT_EQ(gun.Target, &enemy);
        ASSERT_TRUE(gun.IsReady());
        EXPECT_TRUE(Body().IsInState(0, "Strafe"));

        const GameObject& muzzle = *gun.BulletSpawnTransform();
        EXPECT_LT(Angle(muzzle.Forward(), enemy.CheshTransform()->Position() - muzzle.Position()), 8);
        EXPECT_NEAR(muzzle.Position().y, 1.15F, 0.25F);
        const Vec3 fist = Body().GetBone(Bone::LeftHand)->TransformPoint(-kUp * content::Proportions().palm);
        const GameObject* grip = gun.Gun->foregrip;
        EXPECT_LT(Distance(fist, (grip ? grip : gun.gunModel)->Position()), grip ? 0.05F : 0.14F);

        TheGame().dayNightManager->StarNightToDayTransition();
        game.Run(0.3F);
        EXPECT_EQ(Held(), PlayerItem::None);
        EXPECT_FALSE(gun.gunModel->ActiveSelf());
    }
}

TEST(Player, DawnDuringTheDrawLeavesTheHandsEmpty) {
    Harness game;
    game.StartNight();
    Spawn({-9, 0, 0});
    ASSERT_TRUE(game.RunUntil([] { return Held() == PlayerItem::Gun; }, 0.2F));
    TheGame().dayNightManager->StarNightToDayTransition();
    game.Run(1);
    EXPECT_FALSE(Body().GetBool("IsGunEquipped"));
    EXPECT_FALSE(Hero().gunBehaviour->gunModel->ActiveSelf());
    EXPECT_LT(Body().GetLayerWeight(kPlayerUpperBodyLayer), 0.01F);
}

TEST(Player, AimsByHandWithTheMouseOrTheStickAndStrafes) {
    Harness game;
    game.StartNight();
    Spawn({-9, 0, 0}, EnemyKind::healer);
    game.Run(0.5F);
    const auto aim = [] { return Hero().lookPoint->Position() - Hero().Position(); };
    const auto pointAt = [&](Vec3 fromHero) {
        const Vec3 pixel = Camera::Main()->WorldToScreenPoint(Hero().Position() + fromHero);
        game.Push({.kind = DeviceEvent::Kind::MouseMoved, .value = Vec2(pixel)});
        game.Step();
    };
    pointAt({3, 0, 0});
    game.Hold(Control::MouseRight);
    game.Step();
    EXPECT_TRUE(Hero().lookPoint->manualAimObject->ActiveSelf());
    EXPECT_LT(Distance(aim(), {3, 1.4F, 0}), 0.3F);
    pointAt({0.7F, 0, 0});
    EXPECT_NEAR(Length(Flat(aim())), 1.5F, 0.01F);
    game.Release(Control::MouseRight);

    game.ConnectGamepad();
    game.Hold(Control::PadLeftTrigger);
    game.MoveStick(Control::PadRightStick, {0, -1});
    game.Run(1);
    EXPECT_LT(Distance(aim(), {0, 1.4F, -5}), 0.2F);
    game.MoveStick(Control::PadLeftStick, {1, 0});
    game.Run(0.25F);
    EXPECT_LT(Angle(Hero().Forward(), -kForward), 12);
    EXPECT_LT(Body().GetFloat("Horizontal"), -0.8F);
}

TEST(Player, FrostFootprintsFreezeTheFirstEnemyOnThem) {
    Harness game;
    game.StartNight();
    GrantUpgrade(Frost_FrostFootstepsUnlock);
    GrantUpgrade(Frost_FrostFootstepsChance, 100);
    game.Hold(Control::KeyA);
    const auto footprints = [] { return TheGame().vfxPool->gameObject->GetAllInChildren<PlayerFrostFootstepVFX>(); };
    ASSERT_TRUE(game.RunUntil([&] { return !footprints().empty(); }, 3));
    game.Run(1);
    ASSERT_EQ(footprints().size(), 1U);
    const PlayerFrostFootstepVFX& footprint = *footprints()[0];
    game.Release(Control::KeyA);
    Place(footprint.Position() + kRight * 4.F);
    App::settingsSaveData.autoShot = 0;
    const EnemyBehaviour& enemy = Spawn(footprint.Position() - Hero().Position());
    game.Run(0.3F);
    EXPECT_FALSE(footprint.Running());
    EXPECT_TRUE(game.RunUntil([&] { return enemy.CurrentHealth < enemy.MaxHealth; }, 1));
}

TEST(Player, ReadsThePaintedGroundUnderfoot) {
    Harness game({.bootGame = false});
    auto& terrain = Harness::Root().AddChild("Terrain").Add<Terrain>();
    terrain.gameObject->SetPosition({10, 0, 0});
    terrain.size = {4, 4};
    terrain.layerNames = {"muddy_grass", "Lava", "DrySAND"};
    terrain.alphaMapSize = 2;
    terrain.alphaMap = {1, 0, 0, 0.25F, 0, 0.75F, 0.5F, 0, 0.5F, 0, 0, 1};
    const std::pair<Vec3, float> kSandAt[] = {
        {{11, 0, 1}, 0}, {{11.2F, 0, 0}, 0.75F}, {{10, 0, 2}, 0.5F}, {{99, 0, 99}, 1}};
    for (const auto& [place, sand] : kSandAt) {
        const auto surfaces = TerrainSurfaceChecker::GetSurface(place, terrain);
        ASSERT_EQ(surfaces.size(), 2U);
        EXPECT_EQ(surfaces[0].surface, SurfaceFootstep::Mud);
        EXPECT_EQ(surfaces[1].surface, SurfaceFootstep::Sand);
        EXPECT_EQ(surfaces[1].strength, sand);
        EXPECT_EQ(std::exchange(game.errors, {}), std::vector<std::string>{"Surface undefined"});
    }
}

TEST(Harvest, StandingByEachKindOfNodeFellsItWithTheRightTool) {
    Harness game;
    StartDay(game);
    auto& scrap = TheGame().chestPool->TakeAt<ScrapResourceBehaviour>(Hero().Position() - kForward * 2.F);
    scrap.Init();
    const HarvestToolBehaviour& tool = *Hero().mineToolBehaviour;
    const auto fell = [&](ResourceBehaviour& node, const GameObject& head, const Resource& counter) {
        StandBy(node);
        game.Run(1.2F);
        ASSERT_EQ(tool.Target, &node);
        EXPECT_TRUE(head.ActiveInHierarchy());
        EXPECT_NE(tool.axe->ActiveSelf(), tool.pickaxe->ActiveSelf());
        EXPECT_NEAR(Distance(Hero().Position(), node.Position()), node.HarvestingStandDistance(), 0.05F);
        ASSERT_TRUE(game.RunUntil([&] { return !node.Alive(); }, 12));
        EXPECT_LT(Angle(Hero().Forward(), node.Position() - Hero().Position()), 5);
        EXPECT_TRUE(game.RunUntil([&] { return counter.Amount > 0; }, 5));
    };
    fell(scrap, *tool.pickaxe, *TheGame().Scrap);
    fell(Nearest<WoodResourceBehaviour>(), *tool.axe, *TheGame().Wood);
    fell(Nearest<StoneResourceBehaviour>(), *tool.pickaxe, *TheGame().Stone);
}

TEST(Harvest, ATreeStopsAWalkerButIsOnlyLockedAtRestAndByDay) {
    Harness game;
    StartDay(game);
    const auto& tree = Nearest<WoodResourceBehaviour>();
    const HarvestToolBehaviour& tool = *Hero().mineToolBehaviour;
    StandBy(tree);
    const Vec3 inwards = Direction(Hero().Position(), tree.Position());
    game.ConnectGamepad();
    game.MoveStick(Control::PadLeftStick, {inwards.x, inwards.z});
    game.Run(0.5F);
    EXPECT_GT(Distance(Hero().Position(), tree.Position()), 0.5F);
    EXPECT_FALSE(tool.Target);

    game.MoveStick(Control::PadLeftStick, {0, 0});
    game.Run(1);
    EXPECT_EQ(Held(), PlayerItem::HarvestTool);
    EXPECT_FALSE(Hero().characterController->Enabled());
    TheGame().dayNightManager->StartNight();
    game.Run(0.15F);
    EXPECT_FALSE(tool.Target);
    EXPECT_FALSE(tool.toolModel->ActiveSelf());
    EXPECT_TRUE(Hero().characterController->Enabled());
}

TEST(Harvest, ANewPlayerCanHarvestNothingBeforeTheTutorialPointsAtIt) {
    Harness game({.profile = Profile::Fresh});
    StartDay(game);
    for (const auto* node : Harness::Root().GetAllInChildren<ResourceBehaviour>()) {
        EXPECT_FALSE(HarvestToolBehaviour::CanHarvestResource(node));
    }
    TheGame().tutorialManager->StartTutorial(Constants::WoodHarvestTutorial);
    int harvestable = 0;
    for (const auto* node : Harness::Root().GetAllInChildren<ResourceBehaviour>()) {
        if (!HarvestToolBehaviour::CanHarvestResource(node)) continue;
        ++harvestable;
        EXPECT_TRUE(node->tutorialResource && dynamic_cast<const WoodResourceBehaviour*>(node));
    }
    EXPECT_EQ(harvestable, 1);
}

/// One node alone on open ground by day, every tile bought, and the character walking up to it by keys.
class Approach : public testing::Test {
protected:
    Approach() {
        StartDay(game);
        for (UnlockableChunk* tile : TheGame().mapGenerator->Tiles()) {
            if (tile->IsUnlocked || tile->comingSoon) continue;
            TheGame().Souls->Add(tile->UnlockPrice);
            tile->SetUnlocked(false);
        }
        game.Run(0.5F);
        spot = ClearSpot();
    }

    /// Moves the node to the open spot, unharmed.
    ResourceBehaviour& Bring(ResourceBehaviour& node) const {
        node.gameObject->SetPosition(spot);
        node.Init();
        return node;
    }

    template <class Node>
    static Node& AnyOf(const Function<bool(const Node&)>& which = [](const Node&) { return true; }) {
        for (Node* node : Harness::Root().GetAllInChildren<Node>()) {
            if (node->Alive() && which(*node)) return *node;
        }
        throw std::runtime_error("no such node");
    }

    /// Walks up from 5.5 away in that direction by keys and lets go so as to come to rest `rest` from the node's
    /// centre. Gives whether the harvest tool then locks that node within a second.
    bool LocksAfterWalkingUp(const ResourceBehaviour& node, Vec2 from, float rest) {
        constexpr float kCoast = 0.14F;  // how far the character runs on after the keys are let go
        const auto away = [&] { return Distance(Flat(Hero().Position()), Flat(node.Position())); };
        Place(node.Position() + Normalized(Vec3{from.x, 0, from.y}) * 5.5F);
        game.Run(0.3F);
        const std::vector<Control> keys = KeysToward(-from);
        for (const Control key : keys) game.Hold(key);
        EXPECT_TRUE(game.RunUntil([&] { return away() <= rest + kCoast; }, 4));
        for (const Control key : keys) game.Release(key);
        const HarvestToolBehaviour& tool = *Hero().mineToolBehaviour;
        const bool locked = game.RunUntil([&] { return tool.Target == &node && Held() == PlayerItem::HarvestTool; }, 1);
        if (!locked) EXPECT_NEAR(away(), rest, 0.05F) << "came to rest elsewhere";
        return locked;
    }

    static std::vector<Control> KeysToward(Vec2 heading) {
        std::vector<Control> keys;
        if (heading.x > 0.1F) keys.push_back(Control::KeyD);
        if (heading.x < -0.1F) keys.push_back(Control::KeyA);
        if (heading.y > 0.1F) keys.push_back(Control::KeyW);
        if (heading.y < -0.1F) keys.push_back(Control::KeyS);
        return keys;
    }

    Harness game;
    Vec3 spot = kZero;

private:
    /// The middle of a tile with nothing but nodes within six units, which are taken away.
    static Vec3 ClearSpot() {
        using namespace content::layers;
        constexpr LayerMask kInTheWay =
            MaskOf(Constants::WOOD, Constants::ROCK, Constants::LOCKED_CHUNK, kProp, kCoast, kPlayerSensor);
        std::vector<Collider*> found;
        for (const UnlockableChunk* tile : TheGame().mapGenerator->Tiles()) {
            Physics::OverlapSphere(tile->Position() + kUp * 0.5F, 6, found, kInTheWay);
            const bool onlyNodes = std::ranges::all_of(
                found, [](const Collider* collider) { return collider->gameObject->Get<ResourceBehaviour>(); });
            if (!onlyNodes || Length(tile->Position()) < 1) continue;
            for (const Collider* collider : found) collider->Deactivate();
            return tile->Position();
        }
        throw std::runtime_error("no open ground");
    }
};

TEST_F(Approach, StoppingWhereANodeHidesTheCharacterHarvestsItButBesideATreeDoesNot) {
    using content::TreeKind;
    const auto tree = [](TreeKind kind) -> ResourceBehaviour* {
        return &AnyOf<WoodResourceBehaviour>([kind](const WoodResourceBehaviour& node) {
            return node.treeModel->Get<MeshRenderer>()->mesh == content::TreeMesh(kind);
        });
    };
    const std::pair<const char*, Function<ResourceBehaviour*()>> kinds[] = {
        {"pine", [&] { return tree(TreeKind::Pine); }},
        {"fir", [&] { return tree(TreeKind::Fir); }},
        {"oak", [&] { return tree(TreeKind::Oak); }},
        {"birch", [&] { return tree(TreeKind::Birch); }},
        {"rock", []() -> ResourceBehaviour* { return &AnyOf<StoneResourceBehaviour>(); }},
        {"scrap pile",
         []() -> ResourceBehaviour* { return &TheGame().chestPool->TakeAt<ScrapResourceBehaviour>(kZero); }}};
    // The day camera looks along +z, so the ground that a node hides lies behind it, to the north.
    struct Stop {
        Vec2 from;
        float treeRest, otherRest;
        bool locks;
    };
    constexpr Stop kStops[] = {{{0, 1}, 2.4F, 2.6F, true},
                               {{1, 1}, 2.4F, 2.6F, true},
                               {{-1, 1}, 2.4F, 2.6F, true},
                               {{1, 0}, 2.6F, 0, false},
                               {{-1, 0}, 2.6F, 0, false}};
    for (const auto& [name, find] : kinds) {
        ResourceBehaviour& node = Bring(*find());
        const bool isTree = dynamic_cast<WoodResourceBehaviour*>(&node) != nullptr;
        for (const Stop& stop : kStops) {
            if (!isTree && !stop.locks) continue;
            const float rest = isTree ? stop.treeRest : stop.otherRest;
            SCOPED_TRACE(fmt::format("{} from ({}, {}) at {}", name, stop.from.x, stop.from.y, rest));
            EXPECT_EQ(LocksAfterWalkingUp(node, stop.from, rest), stop.locks);
        }
        node.gameObject->SetActive(false);
    }
}

TEST_F(Approach, ACrownFadesJustWhereItsTreeCanBeHarvestedAndTheWalkGoesOnThrough) {
    const auto& pine = static_cast<const WoodResourceBehaviour&>(
        Bring(AnyOf<WoodResourceBehaviour>([](const WoodResourceBehaviour& node) {
            return node.treeModel->Get<MeshRenderer>()->mesh == content::TreeMesh(content::TreeKind::Pine);
        })));
    const Material& leaves = pine.treeModel->GetInChildren<MeshRenderer>()->material;
    const HarvestToolBehaviour& tool = *Hero().mineToolBehaviour;
    // Lines across the ground behind the trunk, beyond the reach of the trunk itself.
    for (const float behind : {1.6F, 2.8F}) {
        SCOPED_TRACE(fmt::format("{} behind", behind));
        Place(pine.Position() + Vec3{-5, 0, behind});
        game.Run(0.3F);
        // Where each cue comes on and goes off again.
        std::vector<float> fades;
        std::vector<float> reaches;
        bool faded = false;
        bool reached = false;
        const auto note = [](bool& was, bool now, std::vector<float>& at, float x) {
            if (std::exchange(was, now) != now) at.push_back(x);
        };
        game.Hold(Control::KeyD);
        EXPECT_TRUE(game.RunUntil(
            [&] {
                const float x = Hero().Position().x - pine.Position().x;
                note(faded, leaves.opacity < 1, fades, x);
                note(reached, tool.GetClosestResourceInRange() == &pine, reaches, x);
                return x > 5;
            },
            4));
        game.Release(Control::KeyD);
        EXPECT_NEAR(Hero().Position().z - pine.Position().z, behind, 0.05F) << "nothing pushed the character aside";
        ASSERT_EQ(fades.size(), 2U);
        ASSERT_EQ(reaches.size(), 2U);
        for (size_t i = 0; i < 2; ++i) EXPECT_NEAR(fades[i], reaches[i], 0.1F);
    }
}

TEST_F(Approach, AWallAcrossTheWayToANodeKeepsTheCharacterOnItsFarSideButOneAlongsideDoesNot) {
    const HarvestToolBehaviour& tool = *Hero().mineToolBehaviour;
    const auto behind = [] { return Hero().Position().z; };
    ResourceBehaviour* nodes[] = {&AnyOf<WoodResourceBehaviour>(), &AnyOf<StoneResourceBehaviour>()};
    for (ResourceBehaviour* node : nodes) {
        // Props low enough for shots to fly over, on the ground that the node hides.
        for (const float across : {1.6F, 2.1F, 2.6F}) {
            SCOPED_TRACE(fmt::format("{} with a wall {} behind", node->gameObject->name, across));
            Bring(*node);
            GameObject& wall = Harness::Root().AddChild("Wall");
            content::AddBlock(wall, spot + kForward * across, {4, 1, 0.2F});
            Place(spot + kForward * 5.5F);
            game.Run(0.3F);
            game.Hold(Control::KeyS);
            game.Run(1.5F);
            game.Release(Control::KeyS);
            const float face = spot.z + across + 0.1F + Hero().characterController->Radius();
            EXPECT_NEAR(behind(), face, 0.05F) << "the wall stopped the walk";
            game.Run(1.5F);
            EXPECT_NEAR(behind(), face, 0.05F) << "and nothing carried the character on through it";
            EXPECT_FALSE(tool.Target) << "nor does it swing at the node beyond";
            Destroy(wall);
        }
        SCOPED_TRACE(fmt::format("{} with a wall beside the way", node->gameObject->name));
        Bring(*node);
        GameObject& wall = Harness::Root().AddChild("Wall");
        content::AddBlock(wall, spot + Vec3{0.6F, 0, 2.5F}, {0.2F, 1, 3});
        EXPECT_TRUE(LocksAfterWalkingUp(*node, {0, 1}, 2.8F));
        game.Run(1.5F);
        EXPECT_NEAR(Distance(Hero().Position(), spot), node->HarvestingStandDistance(), 0.05F);
        Destroy(wall);
        node->gameObject->SetActive(false);
    }
}

class Rope : public testing::Test {
protected:
    Rope() { StartDay(game); }
    ResourceDropBehaviour& Drop(Vec3 fromHero) { return DropLog(game, fromHero); }
    static bool Tied(const ResourceDropBehaviour& drop) {
        const bool drawn = !drop.gameObject->Get<LineRenderer>()->points.empty();
        EXPECT_EQ(drawn, drop.gameObject->Get<SpringJoint>() != nullptr);
        return drawn;
    }

    Harness game;
};

TEST_F(Rope, DragsTheClosestDropsUpToTheLimitAndLetsGoOfTheNearest) {
    GrantUpgrade(Char_ResourceCarryLimit, float(2 - PlayerBehaviour::ResourceCarryLimit()));
    const ResourceDropBehaviour& third = Drop({0, 0, -3.5F});
    const ResourceDropBehaviour& second = Drop({2.5F, 0, 0});
    const ResourceDropBehaviour& first = Drop({1, 0, -1});
    const float unladen = Hero().playerMovement->ControllerMoveSpeed();
    game.Press(Control::KeySpace);
    EXPECT_TRUE(Tied(first) && !Tied(second));
    game.Press(Control::KeySpace);
    game.Press(Control::KeySpace);
    EXPECT_TRUE(Tied(second) && !Tied(third));
    EXPECT_FLOAT_EQ(Hero().playerMovement->ControllerMoveSpeed(),
                    unladen - 2 * PlayerBehaviour::CarrySpeedPenaltyPerObject());

    game.Run(1.5F);
    const Vec3 from = Hero().Position();
    game.Hold(Control::KeyA);
    game.Run(1.5F);
    game.Release(Control::KeyA);
    game.Run(1);
    ASSERT_GT(Distance(Hero().Position(), from), 4);
    ASSERT_TRUE(Tied(first) && Tied(second));
    const bool firstIsNearer =
        Distance(first.Position(), Hero().Position()) < Distance(second.Position(), Hero().Position());
    game.Press(Control::KeyF);
    EXPECT_EQ(Tied(first), !firstIsNearer);
    EXPECT_EQ(Tied(second), firstIsNearer);
    EXPECT_TRUE(Hero().waistRopeObject->ActiveSelf());
}

TEST_F(Rope, LetsGoAtADistanceUnderStrainAtTheFireAndAtDusk) {
    const std::pair<const char*, Function<void(ResourceDropBehaviour&)>> causes[] = {
        {"distance",
         [](auto& drop) {
             drop.gameObject->SetPosition(Hero().Position() + Vec3{0, 1, -4.4F});
         }},
        {"strain",
         [](auto& drop) {
             drop.gameObject->SetPosition(Hero().Position() + Vec3{0, 1, -3.6F});
             drop.gameObject->template Get<SpringJoint>()->maxDistance = 1;
         }},
        {"the fire", [](auto& drop) { drop.EnteredPickArea(); }},
        {"dusk", [](auto&) { TheGame().dayNightManager->StartNight(); }}};
    for (const auto& [name, cause] : causes) {
        SCOPED_TRACE(name);
        ResourceDropBehaviour& drop = Drop({1.5F, 0, 0});
        game.Press(Control::KeySpace);
        ASSERT_TRUE(Tied(drop));
        cause(drop);
        game.Run(0.1F);
        EXPECT_FALSE(Tied(drop));
        EXPECT_TRUE(Hero().pickedPhysicalMaterials.empty());
        EXPECT_FALSE(Hero().waistRopeObject->ActiveSelf());
        drop.Deactivate();
    }
}

TEST(Occluders, SceneryInTheWayHidesOnceAndComesBack) {
    Harness game;
    StartDay(game);
    const Vec3 start = Hero().Position();
    GameObject& tower = Harness::Root().AddChild("Tower");
    tower.SetPosition(Lerp(start + kUp, Camera::Main()->Position(), 0.4F));
    tower.Add<SphereCollider>(1.F);
    auto& hidable = tower.Add<HidableObject>();
    int hidings = 0;
    hidable.OnHide.Subscribe(&tower, [&] { ++hidings; });
    game.Run(1.5F);
    EXPECT_EQ(hidings, 1);
    EXPECT_TRUE(hidable.Hidden);

    const auto& fadeBox = Nearest<SmallTreeHideTrigger>();
    const Material& leaves =
        fadeBox.gameObject->GetInParents<WoodResourceBehaviour>()->treeModel->GetInChildren<MeshRenderer>()->material;
    Place(Flat(fadeBox.Position()) + kForward * 1.6F);
    tower.Translate(kRight * 30.F);
    game.Run(0.75F);
    EXPECT_FALSE(hidable.Hidden);
    EXPECT_EQ(leaves.opacity, 0.5F);
    Place(start);
    game.Run(0.1F);
    EXPECT_EQ(leaves.opacity, 1);
}

}  // namespace
}  // namespace game
