/*
 * Lays out a fixed islet as scenery: a camp tile with six tiles round it, sea, low sunlight, a
 * fire, and props placed by hand. The ground, sea and fire come from the same kind of builders as
 * the playable island, but no map generator is involved. Place puts down the single models, with a
 * yaw in degrees and one size for all axes.
 */
#include "content/scenes/island/Backdrop.h"

#include "content/models/island/CampMeshes.h"
#include "content/models/island/Hex.h"
#include "content/scenes/island/Island.h"
#include "content/templates/island/Campfire.h"
#include "content/templates/island/Pieces.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"

namespace game::content {
namespace {

void Place(GameObject& parent, const Mesh* mesh, Vec3 at, float yaw, float size = 1,
           ShadowMode shadows = ShadowMode::On) {
    GameObject& model = *AddModel(parent, mesh, at, shadows).gameObject;
    model.SetLocalRotation(Yaw(yaw));
    model.SetLocalScale(size);
}

void AddSundown(GameObject& islet) {
    GameObject& sun = islet.AddChild("Sun");
    sun.SetLocalEuler({24, 68, 0});
    sun.Add<Light>(LightType::Sun, Color::Hex(0xFFA060), 1.2F).shadowStrength = 0.85F;
    // These colours belong to the shared render settings and not to the islet, so they reach
    // everything drawn with it and do not go away with the object.
    Use<RenderSettings>().skyColor = Color::Hex(0x6E72AE);
    Use<RenderSettings>().equatorColor = Color::Hex(0x7A6C94);
}

}  // namespace

void AddCampBackdrop(GameObject& parent) {
    constexpr Ground kRing[] = {Ground::Meadow,   Ground::TrailEnd, Ground::Flowers,
                                Ground::TrailEnd, Ground::Forest,   Ground::TrailEnd};
    GameObject& islet = parent.AddChild("Islet");
    Place(islet, GroundMesh(Ground::Camp), kZero, 60, 1, ShadowMode::Off);
    for (int side = 0; side < 6; ++side) {
        // Each tile turns with its place in the ring, so the trail ends at sides 1, 3 and 5 are
        // turned by 60, 180 and 300 degrees.
        Place(islet, GroundMesh(kRing[side]), hex::Step(side), 60 * float(side), 1, ShadowMode::Off);
    }
    AddSea(islet, 1);
    AddSundown(islet);
    AddFire(islet).light->intensity = 2.5F;

    // Turned by 60 like the camp tile under it; change both together.
    Place(islet, CampSeatsMesh(), kZero, 60);
    Place(islet, TentMesh(), {-0.8F, 0, 6.2F}, 170);
    GameObject& mill = islet.AddChild("Windmill");
    mill.SetLocalPosition({7.5F, 0, 5.2F});
    BuildWindmill(mill);

    // Tall props stand behind the fire or well to its sides, which keeps the view from -z open.
    Place(islet, TreeMesh(TreeKind::Fir), {-2.2F, 0, 10.2F}, 0, 1.2F);
    Place(islet, TreeMesh(TreeKind::Pine), {1.6F, 0, 10}, 40, 1.1F);
    Place(islet, TreeMesh(TreeKind::Birch), {3, 0, 7.4F}, 0);
    Place(islet, TreeMesh(TreeKind::Pine), {-5.8F, 0, 6.4F}, 80, 1.15F);
    Place(islet, TreeMesh(TreeKind::Fir), {-9, 0, 4.8F}, 20);
    Place(islet, TreeMesh(TreeKind::Oak), {-8.6F, 0, 0.8F}, 0);
    Place(islet, TreeMesh(TreeKind::Birch), {9.4F, 0, -2}, 90, 0.9F);
    Place(islet, RockMesh(), {-5.6F, 0, -2.6F}, 30);
    Place(islet, RockMesh(), {6.2F, 0, -4.6F}, 150, 0.8F);
}

}  // namespace game::content
