/*
 * Fills a pool with chests, scrap piles and shrines. AddFinds gives the pool a name, a number and
 * a function that furnishes the object it is handed; BuildChest and the lambda in AddShrine are
 * two such functions. They add the visible parts and effects first or alongside, and wire a
 * behaviour on the root to them by pointer. The clips are function-local statics, so every object
 * built here shares one copy of each.
 */
#include "app/frame/App.h"
#include "content/Layers.h"
#include "content/effects/EffectKit.h"
#include "content/models/loot/LootMeshes.h"
#include "content/templates/island/Nodes.h"
#include "content/templates/island/Piece.h"
#include "content/templates/loot/Loot.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "world/loot/Chest.h"
#include "world/loot/TotemObject.h"

namespace game::content {
namespace {

constexpr float kChestReach = 1.5F;
constexpr float kShrineReach = 2.6F;

/// However its tile is turned, a chest opens towards the camera.
class FacesCamera : public Component {
public:
    // This sets the world rotation rather than the local one, so the turn of the parents drops
    // out. Doing it again each frame keeps it true if the tile is turned after the chest is built.
    void OnLateFrame() override { gameObject->SetRotation(Yaw(kYaw)); }

private:
    static constexpr float kYaw = 200;
};

const AnimationClip& ChestIdle() {
    // The body rests until 1.4 s, then squashes and stretches in ever smaller steps. The lid lifts
    // 14 degrees and is shut again at 1.9 s. The first and last scales are equal, so the loop has
    // no jump.
    static const AnimationClip clip =
        AnimationClip("ChestIdle", 2.2F, Wrap::Loop)
            .Scale("Body", {{0, kOne},
                            {1.4F, kOne, Flow::Linear},
                            {1.55F, {1.08F, 0.88F, 1.08F}},
                            {1.72F, {0.95F, 1.1F, 0.95F}},
                            {1.9F, {1.03F, 0.96F, 1.03F}},
                            {2.05F, kOne},
                            {2.2F, kOne, Flow::Linear}})
            .Rotation("Lid", {{1.58F, kZero}, {1.74F, {-14, 0, 0}, Flow::EaseOut}, {1.9F, kZero, Flow::EaseIn}});
    return clip;
}

// The loot comes at 0.5 s and the chest breaks at 2.7 s.
const AnimationClip& ChestOpen() {
    // Width and height change against each other to keep the volume nearly even: 1.22 x 0.7 x 1.22
    // is about 1.04. The lid starts at 0.34 s and is fully back at 0.68 s, so it is still swinging
    // when the loot comes.
    static const AnimationClip clip =
        AnimationClip("ChestOpen", 2.7F)
            .Scale("Body", {{0, kOne},
                            {0.32F, {1.22F, 0.7F, 1.22F}, Flow::EaseOut},
                            {0.5F, {0.86F, 1.3F, 0.86F}},
                            {0.75F, {1.08F, 0.9F, 1.08F}},
                            {0.95F, kOne},
                            {2.4F, kOne, Flow::Linear},
                            {2.7F, {1.2F, 0.8F, 1.2F}, Flow::EaseIn}})
            .Offset("Body", {{0.34F, kZero}, {0.54F, {0, 0.4F, 0}, Flow::EaseOut}, {0.74F, kZero, Flow::EaseIn}})
            .Rotation("Lid", {{0.34F, kZero}, {0.68F, {-112, 0, 0}, Flow::Overshoot}});
    return clip;
}

void BuildChest(GameObject& root) {
    root.layer = layers::kPlayerSensor;
    root.Add<SphereCollider>(kChestReach, kUp * 0.5F).SetTrigger();
    AddPost(root, kZero, 0.55F, 1);

    // The stand takes the fixed turn so that the root keeps the tile's rotation and the clips can
    // move the body below it undisturbed.
    GameObject& stand = root.AddChild("Stand");
    stand.Add<FacesCamera>();
    GameObject& body = *AddModel(stand, ChestBodyMesh()).gameObject;
    // The clips address their parts as "Body" and "Lid", so these names must match theirs. The lid
    // is a child of the body and so shares its hops and squashes.
    body.name = "Body";
    AddModel(body, ChestLidMesh(), kChestHinge, ShadowMode::Off).gameObject->name = "Lid";

    auto& clips = root.Add<ClipPlayer>();
    auto& chest = root.Add<Chest>();
    chest.clips = &clips;
    chest.chestIdle = &ChestIdle();
    chest.chestOpen = &ChestOpen();
    chest.idleParticles = fx::At(fx::Looping(fx::Sparkle(root, palette::kGold, 0, 1.3F), 4), kUp * 0.9F).gameObject;
    chest.openParticles = &root.AddChild("Opening");
    // Switched off before the effects are added, so that they wait until the object is switched
    // on.
    chest.openParticles->SetActive(false);
    chest.openParticles->SetLocalPosition(kUp * 0.9F);
    fx::Flash(*chest.openParticles, palette::kGold, 2.2F, 0.3F);
    fx::Aim(fx::Sparks(*chest.openParticles, palette::kGold, 16, 1.4F), kUp, 40);
    fx::Motes(*chest.openParticles, palette::kGold, 18, 1);
    fx::Glow(*chest.openParticles, palette::kGold.WithAlpha(0.35F), 2.4F);
}

const AnimationClip& EmblemHover() {
    // A full turn at even speed ends where it began, and the rise of 0.2 is back at zero by 4 s,
    // so the loop has no seam.
    static const AnimationClip clip = AnimationClip("EmblemHover", 4, Wrap::Loop)
                                          .Rotation("", {{0, kZero}, {4, {0, 360, 0}, Flow::Linear}})
                                          .Offset("", {{0, kZero}, {2, {0, 0.2F, 0}}, {4, kZero}});
    return clip;
}

template <class Totem>
void AddShrine(GameObjectPool& pool, ShrineKind kind, const char* skill) {
    // The captures are copies, since the pool may call this after AddShrine has returned. The
    // pointer in skill stays valid because the callers pass string literals.
    pool.AddMembers("Shrine", 1, [kind, skill](GameObject& root) {
        const Color color = ShrineColor(kind);
        root.layer = layers::kPlayerSensor;
        AddModel(root, ShrineMesh(kind));
        AddPost(root, kZero, 0.7F, 1.3F);
        GameObject& emblem = *AddModel(root, ShrineEmblemMesh(kind), kUp * 2.3F).gameObject;
        emblem.Add<ClipPlayer>().playOnEnable = &EmblemHover();
        fx::Glow(emblem, color.WithAlpha(0.35F), 2);

        auto& totem = root.Add<Totem>();
        // The database is read while the shrine is being built, so it must be loaded by then.
        totem.upgrade = App::Database->upgradesDB.Find(skill);
        totem.areaCollider = &root.Add<SphereCollider>(kShrineReach).SetTrigger();
        totem.areaHighlight = &root.AddChild("Range");
        totem.areaHighlight->SetLocalPosition(kUp * 0.07F);
        totem.areaHighlight
            ->template Add<SpriteRenderer>(SpriteShape::Ring, Vec2(2 * kShrineReach), color.WithAlpha(0.7F),
                                           Facing::Ground)
            .thickness = 0.12F;
        fx::Motes(*totem.areaHighlight, color, 8, 2 * kShrineReach);
    });
}

}  // namespace

void AddFinds(GameObjectPool& chestPool) {
    chestPool.AddMembers("Chest", 3, BuildChest);
    chestPool.AddMembers("ScrapPile", 3, BuildScrapPile);
    AddShrine<DamageTotem>(chestPool, ShrineKind::Damage, "shrine_damage");
    AddShrine<FireTotem>(chestPool, ShrineKind::Fire, "shrine_fire");
    AddShrine<FrostTotem>(chestPool, ShrineKind::Frost, "shrine_frost");
    AddShrine<MysticTotem>(chestPool, ShrineKind::Mystic, "shrine_mystic");
}

}  // namespace game::content
