/*
 * Builds the six guns as templates and registers them by name. A builder starts with Assemble,
 * which adds the gun's component, its mesh and its muzzle point, and then attaches the extras of
 * that gun: a foregrip, barrel smoke, ejected cases or moving parts. The gun components find these
 * through the pointers set here. Places are in the gun's own space, with the barrel along positive
 * z.
 */
#include "content/templates/guns/Guns.h"

#include "combat/guns/GunModels.h"
#include "content/effects/EffectKit.h"
#include "content/models/MeshKit.h"
#include "content/models/guns/GunMeshes.h"
#include "engine/core/Assets.h"

namespace game::content {
namespace {

// Returns a pointer because the guns' fields for such places are pointers. The parent owns the
// object.
GameObject* Point(GameObject& parent, std::string name, Vec3 place) {
    GameObject& point = parent.AddChild(std::move(name));
    point.SetLocalPosition(place);
    return &point;
}

// Sets bulletSpawnTransform, which AddBarrelSmoke dereferences, so a builder calls this first.
template <class Gun>
Gun& Assemble(GameObject& root, std::string_view mesh, Vec3 muzzle) {
    auto& gun = root.Add<Gun>();
    AddModel(root, MeshOf(mesh));
    gun.bulletSpawnTransform = Point(root, "Muzzle", muzzle);
    return gun;
}

/// A wisp from the muzzle once the shooting stops.
void AddBarrelSmoke(GunPrefab& gun, float heatPerShot, float coolingRate) {
    // The two numbers work as a pair: the revolver adds 0.25 a shot and cools at 0.5, so one
    // shot's heat lasts half as long as one unit of cooling time. The gatling adds just 0.045, as
    // its shots come in quick succession.
    gun.heatAdditionPerBullet = heatPerShot;
    gun.heatDecreaseRate = coolingRate;
    // Same number as the emitter's maxParticles below. Change both together.
    gun.maxSmokeParticles = 24;
    gun.smokePs = &fx::Emitter(*gun.bulletSpawnTransform, {.loop = true,
                                                           .maxParticles = 24,
                                                           .spread = 20,
                                                           .speed = {0.2F, 0.5F},
                                                           .lifetime = {0.6F, 0.9F},
                                                           .gravity = -0.08F,
                                                           .turbulence = 0.8F,
                                                           .size = {0.07F, 0.11F},
                                                           .endSize = 2.6F,
                                                           .color = palette::kCream.WithAlpha(0.3F),
                                                           .fadeOut = 0.8F,
                                                           .shape = SpriteShape::Puff,
                                                           .lit = true});
}

// Throws the cases to the right, up and a little back. They bounce, and shrink to nothing over
// their lifetime instead of vanishing at full size.
ParticleSystem* AddEjector(GameObject& root, std::string_view mesh, Vec3 place) {
    return &fx::Emitter(root,
                        {.loop = true,
                         .maxParticles = 16,
                         .direction = {1, 1.1F, -0.3F},
                         .spread = 18,
                         .speed = {2.4F, 3.4F},
                         .lifetime = 1.1F,
                         .gravity = 1.3F,
                         .bounce = 0.35F,
                         .spin = {400, 800},
                         .size = 1,
                         .endSize = 0,
                         .mesh = MeshOf(mesh)},
                        place);
}

// The side is -1 for left or 1 for right. It mirrors both the direction and the place, so the two
// emitters sit at x -0.08 and 0.08 and blow away from the barrel.
ParticleSystem* AddBarrelHeat(GameObject& root, float side) {
    return &fx::Emitter(root,
                        {.loop = true,
                         .maxParticles = 24,
                         .box = {0.02F, 0.05F, 0.25F},
                         .direction = {side, 1.5F, 0},
                         .spread = 25,
                         .speed = {0.4F, 1.1F},
                         .lifetime = {0.2F, 0.35F},
                         .size = {0.06F, 0.13F},
                         .endSize = 0.2F,
                         .color = palette::kFire,
                         .endColor = palette::kEmber,
                         .additive = 0.8F},
                        {side * 0.08F, 0.12F, 0.68F});
}

void BuildRevolver(GameObject& root) {
    AddBarrelSmoke(Assemble<RevolverGun>(root, "gun/revolver", {0, 0.145F, 0.48F}), 0.25F, 0.5F);
}

void BuildSawedOff(GameObject& root) {
    auto& gun = Assemble<SawedOffShotgunGun>(root, "gun/sawed_off", {0, 0.125F, 0.55F});
    gun.foregrip = Point(root, "Foregrip", {0, 0, 0.25F});
    AddBarrelSmoke(gun, 0.7F, 0.7F);
}

void BuildGatling(GameObject& root) {
    auto& gun = Assemble<GatlingGun>(root, "gun/gatling", {0, 0.1F, 0.84F});
    gun.foregrip = Point(root, "Foregrip", {-0.08F, -0.06F, 0.26F});
    // At 0.045 a shot, 22 shots add 0.99 and the 23rd takes the sum to 1.035, before any cooling.
    gun.heatUpThreshold = 1;
    AddBarrelSmoke(gun, 0.045F, 0.5F);
    // A model of its own, so that the barrel can turn and glow apart from the rest of the gun.
    gun.barrelRendered = &AddModel(root, MeshOf("gun/gatling_barrel"), {0, 0.1F, 0.34F});
    gun.barrelRendered->material.emissionColor = palette::kEmber.Scaled(0.7F);
    // The barrel starts cold. Its ember colour is already set, so raising the power is enough to
    // make it glow.
    gun.barrelRendered->material.emissionPower = 0;
    gun.barrel = gun.barrelRendered->gameObject;
    gun.barrelHeatLeft = AddBarrelHeat(root, -1);
    gun.barrelHeatRight = AddBarrelHeat(root, 1);
    gun.bulletCaseVFX = AddEjector(root, "gun/case", {0.12F, 0.14F, 0.12F});
    gun.gunSideBulletTransform = Point(root, "SideMuzzle", {0.21F, 0.1F, 0.29F});
}

void BuildHuntingRifle(GameObject& root) {
    auto& gun = Assemble<HuntingRifle>(root, "gun/hunting_rifle", {0, 0.12F, 0.92F});
    gun.foregrip = Point(root, "Foregrip", {0, 0, 0.27F});
    AddBarrelSmoke(gun, 0.5F, 0.6F);
}

void BuildPumpShotgun(GameObject& root) {
    auto& gun = Assemble<PumpShotgun>(root, "gun/pump_shotgun", {0, 0.135F, 0.76F});
    AddBarrelSmoke(gun, 0.4F, 0.6F);
    // The slide is a fixed frame on the gun, and the pump moves inside it from its rest place.
    GameObject& slide = *Point(root, "Slide", {0, 0.06F, 0.27F});
    gun.pumpModel = AddModel(slide, MeshOf("gun/pump"), {0, 0, PumpShotgun::kPumpRest}, ShadowMode::Off).gameObject;
    // The grip hangs from the pump, not from the root, so a hand held to it travels with the
    // stroke. Both fields share the one point.
    gun.foregrip = gun.hadPosition = Point(*gun.pumpModel, "Foregrip", {0, -0.05F, -0.07F});
    gun.bulletCaseVFX = AddEjector(root, "gun/shell", {0.06F, 0.12F, 0.12F});
}

void BuildCrossbow(GameObject& root) {
    // Gets no barrel smoke, so the heat fields and smokePs keep the defaults of the gun type.
    auto& gun = Assemble<CrossbowGun>(root, "gun/crossbow", {0, 0.14F, 0.64F});
    gun.foregrip = Point(root, "Foregrip", {0, 0, 0.27F});
}

// Hands over a factory rather than a finished template. The lambda copies the function pointer, so
// it needs nothing from this call later.
void Register(const char* name, void (*build)(GameObject&)) {
    Assets<Template>::Register(name, [build] { return Template(build); });
}

}  // namespace

void RegisterGuns() {
    // The builders look meshes up by name, so the names have to be registered before a template is
    // built.
    RegisterGunMeshes();
    Register("gun/revolver", BuildRevolver);
    Register("gun/sawed_off", BuildSawedOff);
    Register("gun/gatling", BuildGatling);
    Register("gun/hunting_rifle", BuildHuntingRifle);
    Register("gun/pump_shotgun", BuildPumpShotgun);
    Register("gun/crossbow", BuildCrossbow);
}

}  // namespace game::content
