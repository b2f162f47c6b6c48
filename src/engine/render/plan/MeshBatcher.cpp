/*
 * Turns the meshes, skinned figures and mesh particles of a view into instanced draws. Whatever
 * passes the culling gets an instance, and an item for each pass that draws it; Sort then orders
 * the items by a packed key and copies their instances into the plan, so that equal neighbours
 * share a batch. Queue refers to the instance pushed last, so an instance must be pushed before it
 * is queued. Rigid meshes are added before skinned figures, whose ghosts ask which tall scenery
 * stands before them.
 */
#include "engine/render/plan/MeshBatcher.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderScene.h"
#include "engine/render/plan/ParticleLook.h"

namespace engine {
namespace {

constexpr float kDissolved = 0.8F;
constexpr float kFarthestSorted = 500;
constexpr float kTallCentre = 1.4F;  // scenery whose middle is higher can hide a figure
constexpr float kSolidShare = 0.6F;  // of such a thing's bounding radius
constexpr float kGhostLead = 0.9F;   // towards the eye, so that a figure's own limbs and gun do not count as cover
constexpr float kOutlineLag = 0.55F;
constexpr float kOutlineWidth = 0.075F;
constexpr int kMostGhosts = 16;  // bounds the triangles of a crowd in a wood

MatrixRows RowsOf(Vec3 position, Quat rotation, Vec3 scale) {
    // The matrix is stored by columns, hence turn[column][row]; the fourth row of a placement, 0 0
    // 0 1, is left out.
    const glm::mat3 turn = glm::mat3_cast(rotation);
    MatrixRows rows;
    for (int i = 0; i < 3; ++i) {
        rows[size_t(i)] = {turn[0][i] * scale.x, turn[1][i] * scale.y, turn[2][i] * scale.z, position[i]};
    }
    return rows;
}

MatrixRows RowsOf(const GameObject& object) {
    return RowsOf(object.Position(), object.Rotation(), object.WorldScale());
}

Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

/// Whether the sphere's shadow, from the sphere down to the ground, may fall in the picture.
bool CastsInto(const ViewPlan& view, Vec3 centre, float radius) {
    if (view.shadowMapSize == 0 || !view.shadowFrustum.Touches(centre, radius)) return false;
    const Vec3 toSun(view.uniforms.toSun);
    // How far the shadow travels down the sun's ray: a top at 4 with toSun.y at 0.5 gives 8. The
    // floor keeps a low sun from stretching it without end.
    const float length = std::max(centre.y + radius, 0.F) / std::max(toSun.y, 0.05F);
    return view.frustum.Touches(centre, centre - toSun * length, radius);
}

MeshPass PassOf(const Material& material) {
    if (material.shading == Shading::Additive) return MeshPass::Additive;
    if (material.shading == Shading::Water) return MeshPass::Water;
    if (material.dissolveProgress > 0) return MeshPass::Dissolving;
    return material.opacity * material.color.a < 1 ? MeshPass::Blended : MeshPass::Opaque;
}

MeshInstance InstanceOf(const Material& material) {
    const int mode = material.shading == Shading::Additive ? 2 : int(material.shading == Shading::Unlit);
    return {
        .tint = {Rgb(material.color) * material.colorGain + material.colorLift, material.color.a * material.opacity},
        .emission = {Rgb(material.emissionColor) * material.emissionPower, material.emissionPower},
        .flash = {Rgb(material.flashColor), material.flashProgress},
        .extra = {material.dissolveProgress / kDissolved, material.rim, 0, mode}};
}

}  // namespace

void MeshBatcher::Fill(ViewPlan& view) {
    plan = &view;
    instances.clear();
    items.clear();
    tallScenery.clear();
    ghostsLeft = kMostGhosts;
    // Bones go straight into the plan, as instances find them by index and sorting must not move
    // them.
    view.bones.clear();

    using Kind = Drawable::Kind;
    const RenderScene& scene = Use<RenderScene>();
    scene.ForEach<MeshRenderer>(Kind::Mesh, view.viewer, [this](const auto& each) { AddRigid(each); });
    scene.ForEach<SkinnedMeshRenderer>(Kind::Skin, view.viewer, [this](const auto& each) { AddSkinned(each); });
    scene.ForEach<ParticleSystem>(Kind::Particles, view.viewer, [this](const auto& each) { AddParticles(each); });
    Sort();
}

void MeshBatcher::AddRigid(const MeshRenderer& renderer) {
    if (!renderer.mesh) return;
    const GameObject& object = *renderer.gameObject;
    const Vec3 scale = object.WorldScale();
    const Vec3 centre = object.Position() + object.Rotation() * (renderer.mesh->Centre() * scale);
    // The largest scale covers uneven scaling: a radius of 0.5 at scales 1, -3 and 2 becomes 1.5.
    const float radius = renderer.mesh->Radius() * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    MeshInstance* instance = Add(renderer, centre, radius, false);
    if (!instance) return;
    instance->rows = RowsOf(object);
    if (centre.y > kTallCentre && radius > 1) tallScenery.emplace_back(centre, radius * kSolidShare);
}

void MeshBatcher::AddSkinned(const SkinnedMeshRenderer& renderer) {
    if (!renderer.mesh || renderer.Bones().empty()) {
        AddRigid(renderer);
        return;
    }
    const Vec4 bounds = renderer.Bounds();
    MeshInstance* instance = Add(renderer, Vec3(bounds), bounds.w, true);
    if (!instance) return;
    // Read before the bones are appended, this is the index of the figure's first one.
    instance->extra.z = float(plan->bones.size());
    for (size_t i = 0; i < renderer.Bones().size(); ++i) {
        MatrixRows& rows = plan->bones.emplace_back(RowsOf(*renderer.Bones()[i]));
        // A row times the bind pose gives the same row of bone * bindPose, so no fourth row is
        // needed.
        for (Vec4& row : rows) row = row * renderer.BindPoses()[i];
    }
    if (renderer.material.ghostColor.a > 0 && !plan->viewer) AddGhost(renderer, Vec3(bounds));
}

void MeshBatcher::AddGhost(const SkinnedMeshRenderer& renderer, Vec3 centre) {
    const Material& material = renderer.material;
    // The figure may have been added for its shadow alone, so its place in the picture is tested
    // again.
    if (PassOf(material) != MeshPass::Opaque || !plan->frustum.Touches(centre, 1)) return;
    if (!material.standsOut) {
        // Figures that stand out take nothing from the allowance and need no cover.
        if (ghostsLeft == 0 || !BehindScenery(centre)) return;
        --ghostsLeft;
    }

    // A copy, because push_back may move the array; its z leads the repeats to the figure's bones.
    const Vec4 extra = instances.back().extra;
    const auto repeat = [&](MeshPass pass, Vec3 shift, float opacity) {
        // The first row holds a shift in world space here, not a matrix row.
        instances.push_back({.rows = {Vec4(shift, 0)}, .tint = {Rgb(material.ghostColor), opacity}, .extra = extra});
        Queue(renderer.mesh->Silhouette(), pass, true, false, 0);
    };
    const Vec3 toEye = Normalized(plan->Eye() - centre);
    repeat(MeshPass::Ghost, toEye * kGhostLead, material.ghostColor.a);

    // Daylight of 0.7 gives no outline, 0.6 half strength, and 0.5 or less the full one.
    const float darkness = Clamp01((0.7F - plan->daylight.g) * 5);
    if (!material.standsOut || darkness <= 0) return;
    // Four copies, shifted to the corners and set behind the figure, show as a rim round it.
    for (const Vec2& corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, 1}}) {
        const Vec3 aside = (plan->right * corner.x + plan->up * corner.y) * kOutlineWidth;
        repeat(MeshPass::Outline, aside - toEye * kOutlineLag, darkness);
    }
}

bool MeshBatcher::BehindScenery(Vec3 point) const {
    const Vec3 toEye = Normalized(plan->Eye() - point);
    return std::ranges::any_of(tallScenery, [&](const Vec4& sphere) {
        const Vec3 offset = Vec3(sphere) - point;
        const float ahead = Dot(offset, toEye);
        // Squared distance of the sphere's centre from the line to the eye: with an offset of
        // length 5 and 3 of it ahead, 25 - 9 = 16, so a radius above 4 covers the point.
        return ahead > 0 && Dot(offset, offset) - ahead * ahead < sphere.w * sphere.w;
    });
}

void MeshBatcher::AddParticles(const ParticleSystem& system) {
    const Mesh* mesh = system.style.mesh;
    if (!mesh) return;
    for (const Particle& particle : system.Particles()) {
        const ParticleLook look(system, particle);
        if (look.size <= 0 || !plan->frustum.Touches(look.position, look.size * mesh->Radius())) continue;
        // The fixed middle part keeps the axis from being zero.
        const Vec3 tumbleAxis{particle.variation - 0.5F, 0.3F, glm::fract(particle.variation * 13) - 0.5F};
        Quat rotation = kNoRotation;
        switch (system.style.facing) {
            case Facing::Velocity: rotation = LookRotation(look.velocity); break;
            case Facing::Camera: rotation = AngleAxis(particle.angle, tumbleAxis); break;
            default: rotation = Yaw(particle.angle); break;
        }
        instances.push_back({.rows = RowsOf(look.position, rotation, kOne * look.size),
                             .tint = {Rgb(look.color), 1},
                             .emission = {0, 0, 0, 1}});
        Queue(*mesh, MeshPass::Opaque, false, false, 0);
    }
}

MeshInstance* MeshBatcher::Add(const MeshRenderer& renderer, Vec3 centre, float radius, bool skinned) {
    const bool seen = renderer.shadows != ShadowMode::ShadowsOnly && plan->frustum.Touches(centre, radius);
    bool casts = renderer.shadows != ShadowMode::Off && CastsInto(*plan, centre, radius);
    if ((!seen && !casts) || radius <= 0) return nullptr;

    const Material& material = renderer.material;
    if (material.opacity * material.color.a <= 0 || material.dissolveProgress >= kDissolved) return nullptr;
    // From half of the dissolving on, at 0.4, the shadow goes. If nothing is queued below, the
    // instance stays unused.
    casts = casts && material.shading == Shading::Lit && material.dissolveProgress < kDissolved / 2;

    const Vec3 scale = renderer.gameObject->WorldScale();
    // An odd number of negative scales turns the triangles' winding round, so such meshes need
    // batches of their own.
    const bool mirrored = scale.x * scale.y * scale.z < 0;
    instances.push_back(InstanceOf(material));
    if (seen) Queue(*renderer.mesh, PassOf(material), skinned, mirrored, plan->DepthOf(centre));
    if (casts) {
        const Mesh& caster = renderer.shadows == ShadowMode::Rough ? renderer.mesh->Silhouette() : *renderer.mesh;
        Queue(caster, MeshPass::Shadow, skinned, mirrored, 0);
    }
    return &instances.back();
}

void MeshBatcher::Queue(const Mesh& mesh, MeshPass pass, bool skinned, bool mirrored, float depth) {
    // What blends goes from far to near. Of the rest, small things go first: the ground behind them is then
    // never shaded.
    const float rank = pass == MeshPass::Blended ? 1 - depth / kFarthestSorted : mesh.Radius() / kFarthestSorted;
    // From the top: the pass from bit 60, 16 bits of rank from bit 40, the mesh id from bit 2,
    // then the two flags. Ids must stay below 2^38 to keep out of the rank. Outside the blended
    // pass equal meshes have equal ranks and so end up side by side.
    const uint64_t order = uint64_t(pass) << 60 | uint64_t(Clamp01(rank) * 0xFFFF) << 40 | uint64_t(mesh.Id()) << 2 |
                           uint64_t(skinned) << 1 | uint64_t(mirrored);
    items.push_back({order, &mesh, uint32_t(instances.size() - 1), pass, skinned, mirrored});
}

void MeshBatcher::Sort() {
    std::ranges::sort(items, {}, &Item::order);
    plan->instances.clear();
    plan->batches.clear();
    for (const Item& item : items) {
        const MeshBatch* last = plan->batches.empty() ? nullptr : &plan->batches.back();
        if (!last || last->mesh != item.mesh || last->pass != item.pass || last->skinned != item.skinned ||
            last->mirrored != item.mirrored) {
            plan->batches.push_back(
                {item.mesh, item.pass, item.skinned, item.mirrored, uint32_t(plan->instances.size()), 0});
        }
        ++plan->batches.back().instanceCount;
        // An instance both seen and casting is copied twice, so that each batch's instances lie in
        // one run.
        plan->instances.push_back(instances[item.instance]);
    }
}

}  // namespace engine
