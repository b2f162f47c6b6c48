#pragma once

#include <string>
#include <vector>

#include "content/models/Palette.h"
#include "engine/core/Assets.h"
#include "engine/render/MeshRenderer.h"

namespace game::content {

/// Builds flat-shaded models from simple solids. Each solid is made at the origin and returns a Part, whose
/// steps apply at once and in the order written:
///
///     MeshKit kit;
///     kit.Cylinder(0.2F, 0.15F, 1, palette::kBark, 5);
///     kit.Cone(1, 2, palette::kPine, 7).Jitter(0.06F).At({0, 0.8F, 0}).Sway(0.3F);
///     kit.All().ShadeGround();
///     return kit.Build();
class MeshKit {
public:
    /// Some of the kit's triangles.
    class Part {
    public:
        Part At(Vec3 offset) const;
        Part At(float x, float y, float z) const { return At({x, y, z}); }
        /// About the origin, so turn before placing. Rotate(90, 0, 0) lays an upright solid along +z.
        Part Rotate(Quat rotation) const;
        Part Rotate(Vec3 degrees) const { return Rotate(Euler(degrees)); }
        Part Rotate(float x, float y, float z) const { return Rotate(Euler(x, y, z)); }
        Part Scale(Vec3 factors) const;
        Part Scale(float factor) const { return Scale(kOne * factor); }
        /// Moves every corner to wherever the function says.
        Part Deform(const Function<Vec3(Vec3)>& move) const;
        /// Moves each corner by up to this much; corners that meet stay together.
        Part Jitter(float amount) const;

        /// Adds a copy mirrored in x, on another bone if one is given, and returns the copy.
        Part MirrorX(int bone = -1) const;
        /// Adds a copy and returns it.
        Part Copy() const;
        /// Adds copies until `count` stand evenly round the y axis. Returns them all, if this was the last part.
        Part Around(int count) const;

        Part Paint(Color color) const;
        /// Chooses each triangle's colour from its middle, its normal and its present colour.
        Part PaintFaces(const Function<Color(Vec3 middle, Vec3 normal, Color color)>& choose) const;
        /// Paints the faces whose normal's y is above `steepness`: grass on a cliff, moss, snow.
        Part PaintTop(Color color, float steepness = 0.6F) const;
        /// From the part's lowest point to its highest.
        Part Gradient(Color bottom, Color top) const;
        /// Makes each flat face up to this much lighter or darker.
        Part Mottle(float amount = 0.06F) const;
        /// Darkens by `amount` at y = 0 and below, and not at all from `height` up.
        Part ShadeGround(float height = 0.6F, float amount = 0.3F) const;
        /// Shines by itself, 0 to 1: eyes, embers, windows.
        Part Glow(float amount = 1) const;
        /// The wind moves its top by this share of a quarter unit, and its bottom not at all.
        Part Sway(float amount = 0.5F) const;
        Part Bone(int bone) const;
        /// Chooses each corner's bone by its position, so that a solid can bend.
        Part Bones(const Function<int(Vec3)>& choose) const;
        /// Also seen from behind.
        Part TwoSided() const;
        /// Drops the faces that look straight down, which a camera above never sees. Only for the last part.
        Part NoBottom() const;

    private:
        friend class MeshKit;
        Part(MeshKit& owner, size_t first, size_t last) : kit(&owner), begin(first), end(last) {}
        std::span<Vertex> Vertices() const;

        MeshKit* kit;
        size_t begin;
        size_t end;
    };

    /// The seed decides the jitter, and Random().
    explicit MeshKit(uint64_t seed = 1) : random(seed) {}

    // Centred on the origin.
    /// 12 triangles.
    Part Box(Vec3 size, Color color);
    /// A box with its edges cut off by `bevel`: 44 triangles.
    Part BevelBox(Vec3 size, float bevel, Color color);
    /// The top's x and z are the bottom's times `topScale`, and shifted by `topShift`.
    Part TaperedBox(Vec3 size, Vec2 topScale, Color color, Vec2 topShift = {0, 0});
    /// 2 * sides * (rings - 1) triangles.
    Part Sphere(float radius, Color color, int sides = 7, int rings = 4);
    /// A faceted ball: 20 triangles at detail 0, 80 at 1.
    Part Blob(Vec3 radii, Color color, float roughness = 0.12F, int detail = 0);
    /// A rough, mottled blob, flattened below.
    Part Rock(Vec3 radii, Color color, int detail = 0);
    /// Lying flat.
    Part Torus(float radius, float tubeRadius, Color color, int sides = 10, int tubeSides = 4);
    /// An outline in x and y, which may be concave, given `depth` along z.
    Part Extrude(const std::vector<Vec2>& outline, float depth, Color color);

    // Standing on y = 0.
    Part Cylinder(float radius, float height, Color color, int sides = 7);
    Part Cylinder(float bottomRadius, float topRadius, float height, Color color, int sides = 7);
    Part Cone(float radius, float height, Color color, int sides = 7);
    /// An outline in x and z, which may be concave, raised to `height`.
    Part Prism(const std::vector<Vec2>& outline, float height, Color color);
    /// A roof: a triangle in x and y, with its ridge along z.
    Part Wedge(Vec3 size, Color color);
    /// Turns a profile of (radius, y) points, listed from the bottom up, round the y axis, and closes its ends.
    /// The first corner lies on +z.
    Part Lathe(const std::vector<Vec2>& profile, Color color, int sides = 7);
    /// A single face that looks up.
    Part Disc(float radius, Color color, int sides = 8);
    Part Plane(Vec2 size, Color color);

    // Wherever their points are.
    /// A round bar from one point to another: limbs, branches, barrels.
    Part Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius, Color color, int sides = 5);
    /// A square bar; `section` is its width and height.
    Part Beam(Vec3 from, Vec3 to, Vec2 section, Color color);
    /// A bar through several points, narrowing evenly: horns, tails, bows.
    Part Tube(const std::vector<Vec3>& path, float fromRadius, float toRadius, Color color, int sides = 5);
    /// Seen from the side where the corners run clockwise.
    Part Triangle(Vec3 a, Vec3 b, Vec3 c, Color color);
    Part Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color);
    /// A copy of a finished mesh, with its own bones.
    Part Add(const Mesh& mesh);

    /// Everything that the function adds, as one part.
    Part Group(const Callback& build);
    Part All() { return {*this, 0, vertices.size()}; }
    float Random(float lowest, float highest) { return random.Range(lowest, highest); }
    int TriangleCount() const { return int(vertices.size() / 3); }

    Mesh Build() const;

private:
    Part Since(size_t first) { return {*this, first, vertices.size()}; }
    /// Skins over rings of `sides` corners each, and closes the first and the last.
    Part Loft(const std::vector<Vec3>& corners, int sides, Color color, bool closeEnds = true);

    std::vector<Vertex> vertices;
    RandomStream random;
};

/// Registers a mesh under a name, to be built when it is first asked for. Registered meshes are on the model sheet.
void RegisterMesh(std::string name, Function<void(MeshKit&)> build);
/// The mesh of that name, which this registers on the first call: for a model that is written where it is used.
const Mesh* MeshOf(std::string_view name, const Function<void(MeshKit&)>& build);
/// A registered mesh. An unknown name is logged as an error, and gives null.
const Mesh* MeshOf(std::string_view name);

/// A new child that shows the mesh.
MeshRenderer& AddModel(GameObject& parent, const Mesh* mesh, Vec3 localPosition = kZero,
                       ShadowMode shadows = ShadowMode::On);

}  // namespace game::content
