/*
 * Builds small glowing meshes for enemy effects out of MeshKit solids. Each function goes through
 * MeshOf, which registers the build function under a fixed name on the first call and finds it by
 * that name later. The solids are made upright at the origin, so the chains tilt them first, then
 * move them, then repeat them round the y axis.
 */
#include "content/effects/enemies/EffectMeshes.h"

namespace game::content {
namespace {
// A three-sided shard standing on y = 0, widest at 55% of its height and closing to a point. The
// caller tilts and places it.
MeshKit::Part Crystal(MeshKit& kit, float radius, float height) {
    return kit.Lathe({{radius * 0.6F, 0}, {radius, height * 0.55F}, {0, height}}, palette::kFrost, 3)
        .Gradient(Color::Hex(0x4FA8F0), Color::Hex(0xE4F8FF))
        .Mottle(0.1F)
        .Glow(0.6F);
}
}  // namespace

const Mesh* SpikeClusterMesh() {
    return MeshOf("fx/spike_cluster", [](MeshKit& kit) {
        kit.Cone(0.24F, 1, kWhite, 4).Rotate(8, 20, -5);
        kit.Cone(0.17F, 0.6F, kWhite, 3).Rotate(28, 0, 0).At(0, -0.05F, 0.14F).Around(3);
        kit.All().Gradient(kWhite.Scaled(0.55F), kWhite).Glow(0.35F);
    });
}

const Mesh* IceShellMesh() {
    return MeshOf("fx/ice_shell",
                  [](MeshKit& kit) { Crystal(kit, 0.17F, 0.68F).Rotate(26, 0, 0).At(0, -0.3F, 0.14F).Around(6); });
}

const Mesh* FrostFieldMesh(float radius) {
    return MeshOf("fx/frost_field", [radius](MeshKit& kit) {
        constexpr int kCrystals = 16;
        for (int i = 0; i < kCrystals; ++i) {
            // Crystals 0, 4, 8 and 12 are short and stand inside the field; the other 12 form the
            // taller rim.
            const bool rim = i % 4 != 0;
            const float height = kit.Random(0.35F, rim ? 0.8F : 0.45F);
            // The last turn comes after the move, so it swings the crystal round the centre. Slots
            // are 22.5 degrees apart and shift by at most 6.75, so neighbours keep their order.
            Crystal(kit, height * 0.24F, height)
                .Rotate(kit.Random(10, 35), 0, kit.Random(-15, 15))
                .At(0, -0.03F, radius * (rim ? kit.Random(0.82F, 0.95F) : kit.Random(0.2F, 0.55F)))
                .Rotate(0, 360 * (float(i) + kit.Random(-0.3F, 0.3F)) / kCrystals, 0);
        }
    });
}

const Mesh* BoneMesh() {
    return MeshOf("fx/bone", [](MeshKit& kit) {
        kit.Lathe({{0.075F, -0.2F}, {0.03F, -0.1F}, {0.03F, 0.1F}, {0.075F, 0.2F}}, kWhite, 3).Glow(0.25F);
    });
}

const Mesh* SlowArrowsMesh() {
    return MeshOf("fx/slow_arrows", [](MeshKit& kit) {
        kit.Extrude({{0, -0.14F}, {-0.24F, 0.06F}, {-0.24F, 0.2F}, {0, 0}, {0.24F, 0.2F}, {0.24F, 0.06F}}, 0.04F,
                    palette::kMystic)
            .Copy()
            .At(0, 0.22F, 0);
        kit.All().Rotate(50, 0, 0).Glow();  // leaning back to face the camera
    });
}

}  // namespace game::content
