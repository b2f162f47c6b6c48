/*
 * Adds effects to an enemy's body that are switched on and off during its life. Each builder
 * returns its object inactive, and the caller starts the effect by activating it. Entrance and
 * FuseThrob draw nothing themselves: they hold a pointer to the body's material and write to it,
 * so the body has to outlive them.
 */
#include "content/effects/EffectKit.h"
#include "content/effects/enemies/EnemyEffects.h"
#include "content/models/enemies/EnemyMeshes.h"

namespace game::content {
namespace {
constexpr float kHealWidth = 5;

// The child is switched off before the callers add parts to it, so nothing plays while the body is
// being built.
GameObject& Inactive(GameObject& parent, std::string name) {
    GameObject& child = parent.AddChild(std::move(name));
    child.SetActive(false);
    return child;
}

class Entrance : public Component {
public:
    explicit Entrance(Material& bodyMaterial) : material(&bodyMaterial) {}

    void OnEnable() override {
        // A tween left from an earlier activation would go on writing to the same field, so it is
        // ended before the dissolve starts again from 0.7.
        KillTweens(this);
        material->dissolveProgress = 0.7F;
        TweenField(this, material->dissolveProgress, 0, 0.4F);
    }

private:
    Material* material;
};

/// Flashes a body faster and brighter the longer its fuse has burnt.
class FuseThrob : public Component {
public:
    explicit FuseThrob(Material& bodyMaterial) : material(&bodyMaterial) {}

    void OnEnable() override { age = 0; }
    void OnFrame() override {
        age += Time::Delta();
        // The first factor is the strength, from 0.15 up to 1 after about 1.4 seconds. The second
        // swings between 0.2 and 1. The age counts twice in the cosine, so the beat quickens from
        // about 2.5 flashes a second to 9.5 after one second.
        material->flashProgress = Clamp01(0.15F + age * 0.6F) * (0.6F - 0.4F * std::cos(age * (16 + age * 22)));
    }
    // The fuse can stop in mid-flash, and the body would otherwise stay tinted.
    void OnDisable() override { material->flashProgress = 0; }

private:
    Material* material;
    float age = 0;
};
}  // namespace

GameObject& AddEntrance(GameObject& root, MeshRenderer& body) {
    return *Inactive(root, "WhileSeen").Add<Entrance>(body.material).gameObject;
}

GameObject& AddSwingStreak(GameObject& hand) {
    GameObject& streak = *fx::Trail(hand, Color::Hex(0xFFD9C8, 0.7F), 0.26F, 0.13F).gameObject;
    streak.SetLocalPosition({0, -0.2F, 0});
    streak.SetActive(false);
    return streak;
}

GameObject& AddHealAura(GameObject& parent) {
    GameObject& aura = Inactive(parent, "HealAura");
    fx::At(fx::Motes(aura, enemy_colors::kHealerLight, 6, 1.3F), {0, 0.3F, 0});
    aura.Add<Decal>(SpriteShape::SoftDisc, Vec2(2.6F), enemy_colors::kHealerLight.WithAlpha(0.3F)).additive = 0.8F;
    return aura;
}

// OneShot switches the pulse off when its last star is gone, after at most 0.8 seconds, so the
// caller only has to switch it on. The aura loops and has to be switched off.
GameObject& AddHealPulse(GameObject& parent) {
    GameObject& pulse = Inactive(parent, "HealPulse");
    fx::OneShot(pulse);
    fx::ShockRing(pulse, enemy_colors::kHealerLight.WithAlpha(0.7F), kHealWidth, 0.7F);
    fx::Emitter(pulse, {.burst = 8,
                        .radius = kHealWidth * 0.4F,
                        .flat = true,
                        .spread = 0,
                        .speed = {1.2F, 2.4F},
                        .lifetime = {0.5F, 0.8F},
                        .size = {0.3F, 0.45F},
                        .endSize = 0.3F,
                        .growIn = 0.25F,
                        .color = enemy_colors::kHealerLight,
                        .shape = SpriteShape::Star,
                        .additive = 0.5F});
    return pulse;
}

GameObject& AddFuseGlow(GameObject& bone, MeshRenderer& body, Color color) {
    GameObject& glow = Inactive(bone, "FuseGlow");
    glow.SetLocalPosition({0, 0.2F, 0});
    // Set once, while building: FuseThrob changes only how strongly this colour shows.
    body.material.flashColor = Lerp(color, kWhite, 0.55F);
    glow.Add<FuseThrob>(body.material);
    fx::Glow(glow, color.WithAlpha(0.6F), 2.6F);
    fx::Looping(fx::Sparks(glow, color), 26);
    return glow;
}

}  // namespace game::content
