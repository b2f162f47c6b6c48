/*
 * Builds the meshes for hand tools and a waist rope, and hangs a cigar on a head object. Both
 * tools stand on the same Shaft along y, with their heads placed at kHeadHeight.
 */
#include "content/models/characters/CharacterProps.h"

#include "content/models/characters/CharacterKit.h"

namespace game::content {
namespace {
using namespace palette;
constexpr float kHeadHeight = 0.72F;

void Shaft(MeshKit& kit) {
    // Runs from -0.27 to 0.83, so it sticks out 0.11 above the centre of the tool head.
    kit.Cylinder(0.034F, 0.03F, kHeadHeight + 0.38F, kWood, 6).At(0, -0.27F, 0).Gradient(kWood, kWoodLight);
    kit.Cylinder(0.05F, 0.04F, 0.06F, kWoodDark, 6).At(0, -0.3F, 0);
}
}  // namespace

const Mesh* AxeMesh() {
    return MeshOf("tool/axe", [](MeshKit& kit) {
        Shaft(kit);
        kit.Group([&] {
               kit.Extrude({{-0.1F, -0.06F},
                            {0.06F, -0.06F},
                            {0.19F, -0.15F},
                            {0.21F, 0},
                            {0.19F, 0.12F},
                            {0.06F, 0.07F},
                            {-0.1F, 0.07F}},
                           0.09F, kRed);
               // Shares three points with the red outline, so the steel edge joins it without a
               // gap.
               kit.Extrude({{0.19F, -0.15F}, {0.26F, -0.18F}, {0.3F, 0}, {0.27F, 0.15F}, {0.19F, 0.12F}, {0.21F, 0}},
                           0.09F, kSteel)
                   .Glow(0.15F);
           })
            .Deform([](Vec3 p) {
                // Thins the blade towards its edge: full thickness up to x = 0.07, about half at
                // 0.19 and 0.08 at 0.3. Past 0.32 the factor would turn negative and flip the
                // shape, so this has to run before the 1.25 scale.
                return Vec3{p.x, p.y, p.z * std::min(1.F, (0.32F - p.x) * 4)};
            })
            .Scale(1.25F)
            .Rotate(0, -90, 0)
            .At(0, kHeadHeight, 0);
    });
}

const Mesh* PickaxeMesh() {
    return MeshOf("tool/pickaxe", [](MeshKit& kit) {
        Shaft(kit);
        for (const float way : {-1.F, 1.F}) {
            // Two arms curve down from the middle, tapering from 0.07 through 0.039 to 0.008.
            kit.Tube({{0, 0, 0}, {0, -0.025F, way * 0.19F}, {0, -0.13F, way * 0.38F}}, 0.07F, 0.008F, kSteel, 4)
                .At(0, kHeadHeight + 0.02F, 0);
        }
        kit.BevelBox({0.12F, 0.16F, 0.14F}, 0.02F, kIron).At(0, kHeadHeight + 0.01F, 0);
    });
}

const Mesh* WaistRopeMesh() {
    return MeshOf("tool/waist_rope", [](MeshKit& kit) {
        // The coils are 0.06 apart but 0.07 thick, so they overlap and leave no gap.
        for (const float y : {0.15F, 0.21F})
            kit.Torus(0.285F, 0.035F, kRope).Scale({1, 1, 0.85F}).At(0, y, 0.01F).Mottle(0.1F);
        kit.Blob(kOne * 0.07F, kRope).At(0, 0.18F, -0.26F);
    });
}

GameObject& AddCigar(GameObject& head) {
    const Mesh* mesh = MeshOf("tool/cigar", [](MeshKit& kit) {
        kit.Limb(kZero, {0, 0, 0.17F}, 0.02F, 0.026F, kBark, 6);
        kit.Limb({0, 0, 0.17F}, {0, 0, 0.2F}, 0.026F, 0.02F, kFire, 6).Glow();
    });
    // The mesh starts at its own origin, so the turn below pivots at the mouth end, which sits
    // 0.02 inside the face.
    GameObject& cigar =
        *AddModel(head, mesh, {0.05F, 0.075F, CharacterKit::kFaceZ - 0.02F}, ShadowMode::Off).gameObject;
    cigar.name = "Cigar";
    cigar.SetLocalEuler({5, 32, 0});
    return cigar;
}

}  // namespace game::content
