/*
 * Builds the enemies from shared layers. AddBody gives a kind its model, colliders, avoidance and
 * path agent, and stores them in the behaviour's fields. AddFighter adds to that a ragdoll, swing
 * events and knockdowns, while AddFuse adds a glow for the two kinds that carry a fuse. A kind's
 * own function first adds its behaviour to the root, passes it through these layers, and then sets
 * what is particular to it. BuildEnemy picks that function by kind.
 */
#include "app/frame/App.h"
#include "app/frame/Constants.h"
#include "combat/enemies/EnemyAnimationController.h"
#include "combat/enemies/EnemyMovement.h"
#include "combat/enemies/EnemyVisibilityHandler.h"
#include "combat/enemies/MaterialFlash.h"
#include "combat/enemies/RagdollBehaviour.h"
#include "combat/enemies/feedback/EnemySounds.h"
#include "combat/enemies/kinds/FusedEnemies.h"
#include "combat/enemies/kinds/SmasherEnemyBehaviour.h"
#include "combat/enemies/kinds/SwingingEnemies.h"
#include "combat/player/AnimationEventsListener.h"
#include "content/clips/enemies/EnemyAnimators.h"
#include "content/clips/enemies/EnemyClips.h"
#include "content/effects/enemies/EnemyEffects.h"
#include "content/models/enemies/EnemyMeshes.h"
#include "content/models/humanoid/HumanoidModel.h"
#include "content/templates/enemies/Enemies.h"
#include "content/templates/enemies/Ragdoll.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/PathAgent.h"
#include "engine/physics/Collider.h"

namespace game::content {
namespace {
constexpr float kRim = 0.55F;
constexpr Color kGhost = Color::Hex(0xE8685A).WithAlpha(0.4F);
constexpr float kElbowRoom = 0.09F;  // keeps the bodies of a crowd apart to the eye

/// How much room a kind takes.
struct Build {
    // Sizes the visible model and what hangs from its bones. The radius and height below go to the
    // root's colliders unscaled, so a bigger model needs bigger values there too.
    float scale = 1;
    float radius = 0.4F;
    /// Even the crawler's reaches up to where shots fly.
    float height = 1.8F;
    // Goes to the avoidance controller, not to the ragdoll, whose masses are the same for the
    // kinds that have one.
    float weight = 1;
    /// On the chest bone.
    Vec3 pouch{0, 0.05F, -0.34F};
};

/// What every kind has: the animated body, its colliders, and its legs on the path graph.
template <class Movement = EnemyMovement>
HumanoidModel AddBody(EnemyBehaviour& enemy, EnemyKind kind, const Build& build) {
    GameObject& root = *enemy.gameObject;
    const EnemyAnimator& animation = AnimatorOf(kind);
    const HumanoidModel body = AddHumanoid(root, EnemyMesh(kind), animation.controller, ProportionsOf(kind));
    body.object->SetLocalScale(build.scale);
    body.renderer->material.rim = kRim;
    body.renderer->material.ghostColor = kGhost;
    // Grows with the model, so that a large body is not culled while part of it is in view: 2.5 at
    // scale 1, 4 for the smasher's 1.6.
    body.animator->cullRadius = 2.5F * build.scale;
    body.animator->poseInterval = 2;

    enemy.model = body.object;
    enemy.config = &App::Database->GetEnemy(kind);
    enemy.materialFlash = &body.object->Add<MaterialFlash>();
    // A child of the chest bone, so the spot follows the animation and the model's scale.
    enemy.goldPouchOrigin = &body.skeleton[Bone::Chest].AddChild("GoldPouchOrigin");
    enemy.goldPouchOrigin->SetLocalPosition(build.pouch);
    enemy.enemyVisibility = &root.Add<EnemyVisibilityHandler>();
    enemy.enemyVisibility->skinnedMeshRenderer = body.renderer;
    enemy.enemyVisibility->adornments = &AddEntrance(root, *body.renderer);

    // Half the height up, so the capsules stand on the ground: a height of 1.8 puts the centre at
    // 0.9.
    const Vec3 middle = kUp * build.height / 2.F;
    root.layer = Constants::ENEMY_CONTROLLER;
    // A second capsule of the same size on its own child, because an object has one layer: the
    // root's serves as the controller's, this one takes the hits. The ragdoll holds both.
    GameObject& target = root.AddChild("Target");
    target.layer = Constants::ENEMY;
    auto& ragdoll = root.Add<RagdollBehaviour>();
    ragdoll.animator = body.animator;
    ragdoll.bones.assign(body.skeleton.bones.begin(), body.skeleton.bones.end());
    ragdoll.hipsBone = &body.skeleton[Bone::Hips];
    ragdoll.chestBone = &body.skeleton[Bone::Chest];
    ragdoll.capsuleCollider = &root.Add<CapsuleCollider>(build.radius, build.height, middle);
    ragdoll.hitCollider = &target.Add<CapsuleCollider>(build.radius, build.height, middle);
    enemy.ragdollBehaviour = &ragdoll;

    // Movement is the concrete type, so the smasher can bring its own, while the behaviour keeps
    // it through the common enemyMovement field.
    auto& movement = root.Add<Movement>();
    movement.animator = body.animator;
    movement.runVariationsCount = animation.runVariations;
    movement.rvoController = &root.Add<AvoidanceController>();
    // Wider than the collider. Two shamblers ask for 0.49 each, so avoidance aims for 0.98 between
    // their centres, where the capsules would touch at 0.8.
    movement.rvoController->radius = build.radius + kElbowRoom;
    movement.rvoController->weight = build.weight;
    movement.aiPath = &root.Add<PathAgent>();
    enemy.enemyMovement = &movement;
    return body;
}

/// A body that swings, and that can be knocked off its feet.
template <class Controller>
HumanoidModel AddFighter(SwingingEnemyBehaviour& enemy, EnemyKind kind, const Build& build) {
    GameObject& root = *enemy.gameObject;
    // Has to come first, since it sets enemy.ragdollBehaviour, which the lines below write
    // through.
    const HumanoidModel body = AddBody(enemy, kind, build);
    enemy.canBeKnockedOnDeath = enemy.canBeKnockedWithCriticalDamage = true;
    // The joints are built on the resting skeleton, and the returned chest is the body the ragdoll
    // behaviour keeps hold of.
    enemy.ragdollBehaviour->chestRigidbody = &AddRagdoll(body.skeleton);
    enemy.ragdollBehaviour->standUpBellyStateName = kStandUpBelly;
    enemy.ragdollBehaviour->standUpBackStateName = kStandUpBack;
    enemy.animationEventsListener = &body.object->Add<AnimationEventsListener>();
    enemy.enemyAnimationController = &root.Add<Controller>();
    enemy.enemyAnimationController->swingParticles = &AddSwingStreak(body.skeleton[Bone::RightHand]);
    root.Add<ZombieSounds>();
    return body;
}

void Shambler(GameObject& root) {
    // Each of the pool's bodies gets its own height and complexion, so that a crowd is not one zombie many times.
    constexpr float kScales[] = {1, 0.93F, 1.06F, 0.97F, 1.03F};
    constexpr Color kTints[] = {kWhite, Color{0.88F, 0.98F, 1.08F}, Color{1.06F, 1, 0.84F}, Color{1, 0.9F, 1.04F}};
    // Counts the pool's children so far, which needs a parent to be set. A count of 7 gives scale
    // 7 % 5 = 2, or 1.06, and tint 7 % 4 = 3, the last one. As 5 and 4 share no factor, a pair
    // comes back only after 20 steps of the count.
    const size_t serial = root.Parent()->Children().size();

    auto& enemy = root.Add<MeleeEnemyBehaviour>();
    const HumanoidModel body = AddFighter<EnemyAnimationController>(enemy, EnemyKind::shambler,
                                                                    {.scale = kScales[serial % std::size(kScales)]});
    // Channels above 1 brighten the mesh's own colours, those below darken them.
    body.renderer->material.color = kTints[serial % std::size(kTints)];
    enemy.skinnedMeshRenderer = body.renderer;
    // Filled in order from zero, so the index in healthMeshes is the wound state.
    for (int wounds = 0; wounds < kShamblerWoundStates; ++wounds) {
        enemy.healthMeshes.push_back(EnemyMesh(EnemyKind::shambler, wounds));
    }
}

void Healer(GameObject& root) {
    auto& enemy = root.Add<HealerEnemyBehaviour>();
    AddFighter<EnemyAnimationController>(enemy, EnemyKind::healer, {.radius = 0.44F});
    // Set by AddBody through AddFighter, so it can be read only after that call. Both healing
    // effects hang from it.
    GameObject& magic = *enemy.enemyVisibility->adornments;
    enemy.healParticles = &AddHealPulse(magic);
    enemy.healLoopParticles = &AddHealAura(magic);
}

void Thrower(GameObject& root) {
    auto& enemy = root.Add<ThrowerMeleeEnemyBehaviour>();
    AddFighter<ArmoredEnemyAnimationController>(
        enemy, EnemyKind::thrower,
        {.scale = 1.1F, .radius = 0.48F, .height = 2, .weight = 2, .pouch = {0.3F, -0.2F, -0.3F}});
    // Must follow AddFighter, which turns both knock flags on. The thrower still goes down on
    // death.
    enemy.canBeKnockedWithCriticalDamage = false;
}

void Smasher(GameObject& root) {
    auto& enemy = root.Add<SmasherEnemyBehaviour>();
    // Uses AddBody directly, so the smasher gets no jointed limbs, stand-up states, event listener
    // or swing streak. Its knock flags keep the defaults of its behaviour.
    AddBody<SmasherEnemyMovement>(
        enemy, EnemyKind::smasher,
        {.scale = 1.6F, .radius = 0.85F, .height = 2.5F, .weight = 6, .pouch = {0, -0.15F, -0.36F}});
    root.Add<SmasherEnemyAnimationController>();
    root.Add<SmasherZombieSounds>();
}

// Takes the finished body as an argument, so AddBody has run and the enemy's common fields are set
// before the glow goes on the spine.
void AddFuse(FusedEnemyBehaviour& enemy, const HumanoidModel& body, Color color) {
    enemy.animator = body.animator;
    enemy.glowObject = &AddFuseGlow(body.skeleton[Bone::Spine], *body.renderer, color);
}

void Exploder(GameObject& root) {
    auto& enemy = root.Add<ExplodingEnemyBehaviour>();
    const Build build{.radius = 0.56F, .weight = 1.5F, .pouch = {0, -0.2F, -0.6F}};
    AddFuse(enemy, AddBody(enemy, EnemyKind::exploder, build), palette::kFire);
    root.Add<ExploderEnemySounds>();
}

void Crawler(GameObject& root) {
    auto& enemy = root.Add<CrawlerEnemyBehaviour>();
    const Build build{.radius = 0.5F, .height = 1.7F, .pouch = {0, -0.4F, -0.25F}};
    AddFuse(enemy, AddBody(enemy, EnemyKind::crawler, build), enemy_colors::kCrawlerLight);
    root.Add<CrawlerEnemyAnimationController>();
    root.Add<ZombieSounds>();
}
}  // namespace

void BuildEnemy(GameObject& root, EnemyKind kind) {
    // Indexed by the enum's value, so the order here must follow EnemyKind, and a new kind needs
    // its function at the matching place.
    constexpr void (*kBuilders[])(GameObject&) = {Shambler, Healer, Thrower, Smasher, Exploder, Crawler};
    kBuilders[size_t(kind)](root);
}

}  // namespace game::content
