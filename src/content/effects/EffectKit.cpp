/*
 * Builds effects from small particle systems, lights, sprites and trails that callers hang under
 * an object of their own. Most builders fill in a ParticleStyle and pass it to Emitter, which
 * gives the system a child object of its own, so that one part can be moved without its siblings.
 * Compound effects call the simpler builders and then overwrite fields of the returned system's
 * style. Where a second system belongs to the first, it hangs under the first one's object and
 * moves with it. Looping, Aim, At and Delayed adjust a finished system and return it, so calls can
 * be nested.
 */
#include "content/effects/EffectKit.h"

#include "content/models/MeshKit.h"

namespace game::content::fx {
namespace {

// All are one unit across and white, for a particle's colour to tint.
const Mesh* ChipMesh() {
    return MeshOf("fx/chip", [](MeshKit& kit) {
        kit.TaperedBox({1, 0.55F, 0.8F}, {0.6F, 0.5F}, kWhite).Jitter(0.12F);
    });
}

// Keeps its own static mesh because the normals are changed after the build, which the kit's chain
// of calls does not do. The mesh is built on the first call and lives until the program ends, so
// the pointer may be kept.
const Mesh* CloudMesh() {
    static const Mesh cloud = [] {
        MeshKit kit;
        kit.Sphere(0.55F, kWhite, 7, 4).Jitter(0.03F).Glow(0.25F);
        // Every face is lit almost as if it looked up, or it would pass for a stone.
        std::vector<Vertex> vertices = kit.Build().Vertices();
        // The pull upwards is longer than a unit normal, so the sum can't be zero and even the
        // underside ends up facing up: (0, -1, 0) becomes (0, 0.3, 0) and then (0, 1, 0). A side
        // normal (1, 0, 0) becomes about (0.61, 0.79, 0).
        for (Vertex& vertex : vertices) vertex.normal = Normalized(vertex.normal + kUp * 1.3F);
        return Mesh(std::move(vertices));
    }();
    return &cloud;
}

const Mesh* FireballMesh() {
    return MeshOf("fx/fireball", [](MeshKit& kit) { kit.Blob(kOne * 0.55F, kWhite, 0.1F).Mottle(0.12F).Glow(); });
}

// The profile is turned about the y axis in three sides, then tipped over so that its length lies
// along z. It reaches from 0.4 on one side of the origin to 0.7 on the other, so a spinning shard
// tumbles off centre.
const Mesh* ShardMesh() {
    return MeshOf("fx/shard", [](MeshKit& kit) {
        kit.Lathe({{0, -0.4F}, {0.25F, -0.1F}, {0, 0.7F}}, kWhite, 3).Rotate(90, 0, 0).Glow(0.45F);
    });
}

// White takes on the colour's own alpha first, so the blend changes the hue and leaves the
// transparency as it was. An amount of 0 returns the colour, 1 gives white.
Color Paler(Color color, float amount) { return Lerp(color, kWhite.WithAlpha(color.a), amount); }

}  // namespace

// Sits on the root itself, not on a child like the other parts, because it is the root that it has
// to switch off.
OneShotEffect& OneShot(GameObject& root, float leastSeconds) { return root.Add<OneShotEffect>(leastSeconds); }

// The position goes onto the new child, so systems added later under that child's object are
// offset with it.
ParticleSystem& Emitter(GameObject& parent, const ParticleStyle& style, Vec3 localPosition) {
    return At(parent.AddChild("Particles").Add<ParticleSystem>(style), localPosition);
}

// Speed grows with the size but width only with its root, so big bursts reach further without
// turning into fat blocks: at size 4 the speed is 12 to 32 and the width 0.16 to 0.28. The size
// must not be negative. The sparks start half white and cool to the given colour.
ParticleSystem& Sparks(GameObject& parent, Color color, int count, float size) {
    const float thickness = std::sqrt(size);
    return Emitter(parent, {.burst = count,
                            .speed = Between{3, 8} * size,
                            .lifetime = {0.2F, 0.45F},
                            .gravity = 0.8F,
                            .drag = 4,
                            .size = Between{0.08F, 0.14F} * thickness,
                            .endSize = 0.2F,
                            .color = Paler(color, 0.5F),
                            .endColor = color,
                            .fadeOut = 0.3F,
                            .shape = SpriteShape::Diamond,
                            .facing = Facing::Velocity,
                            .stretch = 4,
                            .additive = 0.5F});
}

// The clouds shrink to nothing instead of turning transparent, which keeps them solid and toy-like
// to the end. The slightly negative gravity lets them rise. The size scales reach, speed and
// width, but not the lifetime.
ParticleSystem& Puff(GameObject& parent, Color color, int count, float size) {
    return Emitter(parent, {.burst = count,
                            .radius = 0.18F * size,
                            .spread = 100,
                            .speed = Between{1, 2.4F} * size,
                            .lifetime = {0.4F, 0.75F},
                            .gravity = -0.15F,
                            .drag = 5,
                            .spin = {30, 120},
                            .size = Between{0.25F, 0.48F} * size,
                            .endSize = 0,
                            .growIn = 0.15F,
                            .color = color,
                            .otherColor = color.Scaled(0.85F),
                            .facing = Facing::Upright,
                            .mesh = CloudMesh()});
}

// With a mesh of the caller's, the pieces keep a scale of 0.7 to 1.1 whatever the size is, so the
// mesh has to come in its final dimensions. Chips are one unit across and are scaled down here,
// with the root of the size. A caller with a unit mesh must set the style's size afterwards, as
// Frost does.
ParticleSystem& Debris(GameObject& parent, Color color, int count, float size, const Mesh* mesh) {
    const float vigour = std::sqrt(size);
    return Emitter(parent, {.burst = count,
                            .radius = 0.15F * size,
                            .spread = 55,
                            .speed = Between{3, 6} * vigour,
                            .lifetime = {0.7F, 1.1F},
                            .gravity = 1.8F,
                            .bounce = 0.35F,
                            .spin = {200, 600},
                            .size = mesh ? Between{0.7F, 1.1F} : Between{0.1F, 0.24F} * vigour,
                            .endSize = 0,
                            .color = color,
                            .otherColor = color.Scaled(0.78F),
                            .mesh = mesh ? mesh : ChipMesh()});
}

// A soft halo with a star in it. The halo lasts 1.3 times the given seconds, so at 0.12 it is gone
// after about 0.16, and the star goes first.
ParticleSystem& Flash(GameObject& parent, Color color, float size, float seconds) {
    ParticleSystem& halo = Emitter(parent, {.burst = 1,
                                            .lifetime = seconds * 1.3F,
                                            .size = size * 1.5F,
                                            .endSize = 1.3F,
                                            .color = color,
                                            .fadeOut = 0.9F,
                                            .additive = 0.9F,
                                            .local = true});
    // The star hangs under the halo's object, so At and Delayed on the returned halo reach both. A
    // change to the halo's style does not reach the star.
    Emitter(*halo.gameObject, {.burst = 1,
                               .lifetime = seconds,
                               .spin = 60,
                               .size = size * 1.2F,
                               .endSize = 0.2F,
                               .color = Paler(color, 0.7F),
                               .fadeOut = 0.3F,
                               .shape = SpriteShape::Star,
                               .additive = 0.5F,
                               .local = true});
    return halo;
}

// The end size is a factor on the starting size, so dividing by the growth first makes the ring
// finish at the width asked for: size 3 starts at 0.6 and ends at 3. The small lift is part of the
// child's position, and a later At replaces it, so a caller that moves the ring must give the
// height again.
ParticleSystem& ShockRing(GameObject& parent, Color color, float size, float seconds) {
    constexpr float kGrowth = 5;
    return Emitter(parent,
                   {.burst = 1,
                    .lifetime = seconds,
                    .size = size / kGrowth,
                    .endSize = kGrowth,
                    .color = color,
                    .fadeOut = 0.7F,
                    .shape = SpriteShape::SoftRing,
                    .facing = Facing::Ground,
                    .additive = 0.6F},
                   {0, 0.08F, 0});
}

// The direction leans up from forward by about 31 degrees, so the drops fly in an arc before the
// strong gravity takes them down. Turn the parent, or use Aim, to send them elsewhere.
ParticleSystem& Blood(GameObject& parent, Color color, int count, float size) {
    return Emitter(parent, {.burst = count,
                            .radius = 0.08F * size,
                            .direction = {0, 0.6F, 1},
                            .spread = 50,
                            .speed = Between{2, 5} * std::sqrt(size),
                            .lifetime = {0.3F, 0.55F},
                            .gravity = 1.6F,
                            .drag = 1,
                            .bounce = 0,
                            .size = Between{0.08F, 0.19F} * size,
                            .endSize = 0.1F,
                            .color = color,
                            .otherColor = color.Scaled(0.7F),
                            .fadeOut = 0.15F,
                            .shape = SpriteShape::Disc,
                            .facing = Facing::Velocity,
                            .stretch = 1.6F});
}

// Starts from Debris and overwrites what doesn't suit ice. Mist and glints hang under the shards'
// object, so At or Delayed on the result takes all three along, while Aim or a change of style
// touches the shards alone.
ParticleSystem& Frost(GameObject& parent, int count, float size) {
    ParticleSystem& shards = Debris(parent, palette::kFrost, count, size, ShardMesh());
    // The shard mesh is one unit across, so the scale that Debris gives to a caller's mesh would
    // be far too large. At size 1 this brings the shards down to 0.2 to 0.42.
    shards.style.size = Between{0.2F, 0.42F} * std::sqrt(size);
    shards.style.otherColor = kWhite;
    Emitter(*shards.gameObject, {.burst = 4,
                                 .radius = 0.2F * size,
                                 .speed = Between{0.5F, 1.5F} * size,
                                 .lifetime = {0.4F, 0.7F},
                                 .drag = 3,
                                 .size = 0.6F * size,
                                 .endSize = 2,
                                 .color = palette::kFrost.WithAlpha(0.35F),
                                 .fadeOut = 0.8F,
                                 .additive = 0.5F});
    // Whole-number division: 10 shards bring 5 glints, and a single shard brings none. The mist
    // stays at 4 whatever the count.
    Sparkle(*shards.gameObject, palette::kFrost, count / 2, size);
    return shards;
}

// Stars drift in a wide cloud, rise a little and shrink away. Their width follows the root of the
// size, so at size 4 the cloud is four times as wide but the stars only twice.
ParticleSystem& Sparkle(GameObject& parent, Color color, int count, float size) {
    return Emitter(parent, {.burst = count,
                            .radius = 0.4F * size,
                            .speed = Between{0.6F, 2} * size,
                            .lifetime = {0.4F, 0.8F},
                            .gravity = -0.12F,
                            .drag = 3,
                            .size = Between{0.22F, 0.48F} * std::sqrt(size),
                            .endSize = 0,
                            .growIn = 0.2F,
                            .color = color,
                            .otherColor = Paler(color, 0.75F),
                            .fadeOut = 0.2F,
                            .shape = SpriteShape::Star,
                            .additive = 0.4F});
}

// The size widens the area and quickens the start, but a leaf stays 0.12 to 0.2 wide, as a bigger
// tree has more room and not bigger leaves. The drag and turbulence against weak gravity make the
// fall a flutter.
ParticleSystem& Leaves(GameObject& parent, Color color, int count, float size) {
    return Emitter(parent, {.burst = count,
                            .radius = 0.5F * size,
                            .speed = Between{0.8F, 2.2F} * std::sqrt(size),
                            .lifetime = {1, 1.8F},
                            .gravity = 0.35F,
                            .drag = 2.5F,
                            .turbulence = 5,
                            .bounce = 0,
                            .spin = {80, 260},
                            .size = {0.12F, 0.2F},
                            .color = color,
                            .otherColor = color.Scaled(1.3F),
                            .fadeOut = 0.25F,
                            .shape = SpriteShape::Diamond,
                            .stretch = 1.8F,
                            .lit = true});
}

// The colour's alpha is multiplied by 0.55, not replaced, so a caller can pass a fainter colour
// for a fainter mark.
ParticleSystem& Scorch(GameObject& parent, Color color, float size, float seconds) {
    // So heavy that it has reached the ground before it has faded in.
    return Emitter(parent, {.burst = 1,
                            .lifetime = seconds,
                            .gravity = 400,
                            .bounce = 0,
                            .size = size,
                            .color = color.WithAlpha(color.a * 0.55F),
                            .fadeIn = 0.05F,
                            .shape = SpriteShape::Puff,
                            .facing = Facing::Ground,
                            .lit = true});
}

// The light is raised by 0.15 of its range, which is 0.9 at the default range of 6, so that it
// strikes the ground around it and not just one point. LightFlash is given a reference to the
// light, so the light has to be added first and both stay on one holder.
Light& LightBurst(GameObject& parent, Color color, float range, float seconds) {
    GameObject& holder = parent.AddChild("Light");
    holder.SetLocalPosition({0, range * 0.15F, 0});
    auto& light = holder.Add<Light>(LightType::Point, color, 3.F, range);
    holder.Add<LightFlash>(light, seconds);
    return light;
}

// Each part is scaled from the radius. Nothing is returned, so the blast is placed by moving the
// parent. The scorch mark lasts 2 seconds, longer than the other parts, and so decides how long a
// root with OneShot stays in use.
void Explosion(GameObject& parent, float radius, Color color) {
    // Squaring green and blue but not red pushes the colour towards a dark red as the fire cools:
    // (1, 0.5, 0.2) becomes (1, 0.2, 0.04).
    const Color deep{color.r, color.g * color.g * 0.8F, color.b * color.b};
    Scorch(parent, palette::kCharcoal, radius * 1.5F, 2);
    ShockRing(parent, Paler(color, 0.4F), radius * 2.4F);
    Emitter(parent, {.burst = 16,
                     .radius = 0.2F * radius,
                     .spread = 95,
                     .speed = Between{2.5F, 6.5F} * radius,
                     .lifetime = {0.3F, 0.5F},
                     .gravity = -0.4F,
                     .drag = 7,
                     .spin = {40, 160},
                     .size = Between{0.5F, 0.9F} * radius,
                     .endSize = 0,
                     .growIn = 0.15F,
                     .color = Paler(Lerp(color, palette::kFlame, 0.7F), 0.35F),
                     .otherColor = deep,
                     .endColor = deep.Scaled(0.8F),
                     .mesh = FireballMesh()});
    // The smoke waits 0.12 seconds so that the fireball is seen first. Puff's own values suit
    // dust, so it is then made to last longer, rise faster and start from a wider area: at radius
    // 2 the smoke starts within 1 unit instead of 0.45.
    ParticleSystem& smoke = Delayed(Puff(parent, Paler(palette::kSmoke, 0.45F), 9, radius * 1.25F), 0.12F);
    smoke.style.lifetime = {0.7F, 1.2F};
    smoke.style.gravity = -0.9F;
    smoke.style.radius = 0.5F * radius;
    // Streaks that outrun the fireball give it a jagged edge.
    Emitter(parent,
            {.burst = 16,
             .spread = 85,
             .speed = Between{7, 12} * radius,
             .lifetime = {0.18F, 0.28F},
             .drag = 8,
             .size = Between{0.2F, 0.32F} * radius,
             .endSize = 0.3F,
             .color = Paler(color, 0.6F),
             .endColor = color,
             .shape = SpriteShape::Spark,
             .facing = Facing::Velocity,
             .stretch = 4.5F,
             .additive = 0.4F},
            {0, radius * 0.2F, 0});
    // At moves halo and star together, since the star hangs under the halo.
    At(Flash(parent, color, radius * 2, 0.16F), {0, radius * 0.35F, 0});
    LightBurst(parent, color, radius * 4.5F, 0.4F);
}

// Only a colour with more red than blue is drawn towards the flame colour, by nine tenths.
// Otherwise, equal red and blue included, it keeps its hue, so that blue or green magic fire
// doesn't turn orange. Squaring the channels darkens the tips.
ParticleSystem& Flames(GameObject& parent, float size, Color color) {
    ParticleSystem& tongues =
        Emitter(parent, {.rate = 22,
                         .loop = true,
                         .radius = 0.25F * size,
                         .flat = true,
                         .spread = 8,
                         .speed = Between{0.7F, 1.3F} * size,
                         .lifetime = {0.45F, 0.75F},
                         .gravity = -0.2F * size,
                         .turbulence = 1.5F * size,
                         .size = Between{0.36F, 0.58F} * size,
                         .endSize = 0,
                         .growIn = 0.15F,
                         .color = Paler(Lerp(color, palette::kFlame, color.r > color.b ? 0.9F : 0), 0.2F),
                         .endColor = Color{color.r * color.r, color.g * color.g * 0.5F, color.b * color.b},
                         .fadeOut = 0.2F,
                         .shape = SpriteShape::Diamond,
                         .facing = Facing::Velocity,
                         .stretch = 1.7F,
                         .additive = 0.35F});
    // Motes has a fixed speed that ignores the size, so it is replaced here to let the embers keep
    // up with the tongues. They hang under the tongues' object and move with it.
    ParticleSystem& embers = Motes(*tongues.gameObject, color, 4, 0.6F * size);
    embers.style.speed = Between{1, 2} * size;
    return tongues;
}

// Unlike Puff, this smoke swells to 2.6 times its starting width and fades, so it needs thin, lit
// sprites and not solid clouds. The alpha is scaled by 0.4, so the caller's transparency still
// counts. The rate does not follow the size.
ParticleSystem& Smoke(GameObject& parent, Color color, float rate, float size) {
    return Emitter(parent, {.rate = rate,
                            .loop = true,
                            .radius = 0.1F * size,
                            .spread = 15,
                            .speed = Between{0.6F, 1.1F} * std::sqrt(size),
                            .lifetime = {1.1F, 1.8F},
                            .turbulence = 0.7F * size,
                            .size = Between{0.25F, 0.4F} * size,
                            .endSize = 2.6F,
                            .color = color.WithAlpha(color.a * 0.4F),
                            .fadeIn = 0.15F,
                            .fadeOut = 0.7F,
                            .shape = SpriteShape::Puff,
                            .lit = true});
}

// The size widens only the area the specks start from. Their width and speed stay the same, so a
// wider area at the same rate looks sparser.
ParticleSystem& Motes(GameObject& parent, Color color, float rate, float size) {
    return Emitter(parent, {.rate = rate,
                            .loop = true,
                            .radius = 0.5F * size,
                            .flat = true,
                            .spread = 20,
                            .speed = {0.4F, 1},
                            .lifetime = {0.8F, 1.5F},
                            .turbulence = 2,
                            .size = {0.07F, 0.14F},
                            .endSize = 0.3F,
                            .color = color,
                            .otherColor = Paler(color, 0.6F),
                            .fadeIn = 0.15F,
                            .shape = SpriteShape::Puff,
                            .additive = 0.7F});
}

SpriteRenderer& Glow(GameObject& parent, Color color, float size) {
    auto& halo = parent.AddChild("Glow").Add<SpriteRenderer>(SpriteShape::SoftDisc, Vec2(size), color, Facing::Camera);
    halo.additive = 0.9F;
    return halo;
}

// The alpha is set to 0.4 whatever the caller's colour holds, unlike Scorch and Smoke, which scale
// it. To change the strength, change the returned decal.
Decal& GroundGlow(GameObject& parent, Color color, float size) {
    auto& pool = parent.AddChild("GroundGlow").Add<Decal>(SpriteShape::SoftDisc, Vec2(size), color.WithAlpha(0.4F));
    pool.additive = 0.8F;
    return pool;
}

// The end keeps the hue and loses only its alpha, so the streak thins out without darkening. It
// also narrows to a tenth of its width.
TrailRenderer& Trail(GameObject& parent, Color color, float width, float seconds) {
    const RibbonStyle style{.startWidth = width,
                            .endWidth = width * 0.1F,
                            .startColor = Paler(color, 0.3F),
                            .endColor = color.WithAlpha(0),
                            .additive = 0.6F,
                            .softness = 0.5F};
    return parent.AddChild("Trail").Add<TrailRenderer>(seconds, style);
}

// The burst is cleared so that the stream starts evenly. Only this system changes: the star of a
// Flash or the mist of a Frost would still burst once.
ParticleSystem& Looping(ParticleSystem& system, float rate) {
    system.style.burst = 0;
    system.style.rate = rate;
    system.style.loop = true;
    return system;
}

ParticleSystem& Aim(ParticleSystem& system, Vec3 localDirection, float spread) {
    system.style.direction = localDirection;
    system.style.spread = spread;
    return system;
}

// Sets the position and does not add to it, so an offset given by the builder is lost.
ParticleSystem& At(ParticleSystem& system, Vec3 localPosition) {
    system.gameObject->SetLocalPosition(localPosition);
    return system;
}

// Reaches the systems under this one too, so that the parts of a Frost or a Flash stay in step. It
// overwrites delays they already have, and a system added afterwards does not get it.
ParticleSystem& Delayed(ParticleSystem& system, float seconds) {
    for (ParticleSystem* each : system.gameObject->GetAllInChildren<ParticleSystem>()) each->style.delay = seconds;
    return system;
}

}  // namespace game::content::fx
