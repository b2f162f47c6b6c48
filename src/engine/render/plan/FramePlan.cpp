/*
 * Turns the scene into one plan for the main camera and one for each model viewer whose scale is
 * not zero. Every view takes the same path: camera values, then light, then meshes, then quads.
 * The light must come before the batchers, because both read the daylight, and the mesh batcher
 * reads the sun's direction and the shadow frustum too. The batchers are shared and start afresh
 * with each view.
 */
#include "engine/render/plan/FramePlan.h"

#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelViewer.h"
#include "engine/render/RenderScene.h"
#include "engine/render/plan/Lighting.h"

namespace engine {
namespace {

constexpr float kStudioOversampling = 2;  // smooths the edges
constexpr float kLargestStudio = 1600;    // pixels
constexpr float kLargestPicture = 8192;
constexpr double kClockPeriod = 3600;  // a float keeps its precision for this many seconds

void Begin(ViewPlan& view, Vec2 pixels, Vec3 eye, Quat rotation, const Mat4& viewProjection) {
    view.size = glm::clamp(glm::round(pixels), 1.F, kLargestPicture);
    view.right = rotation * kRight;
    view.up = rotation * kUp;
    view.forward = rotation * kForward;
    view.frustum = Frustum(viewProjection);
    // Zero means no shadow map, which is how a studio stays; LightWorld sets a size when the sun
    // casts shadows.
    view.shadowMapSize = 0;
    view.uniforms = {};
    view.uniforms.viewProjection = viewProjection;
    view.uniforms.eye = {eye, float(std::fmod(Time::UnscaledNow(), kClockPeriod))};
    view.uniforms.viewport = {1.F / Vec2(view.size), 0, 0};
}

void Count(const ViewPlan& view, DrawStats& stats) {
    const size_t quadCount = view.quads.size() / 4;
    stats.drawCalls += int(view.batches.size()) + int(view.groundQuadCount > 0) + int(quadCount > view.groundQuadCount);
    stats.triangles += int(quadCount * 2);
    for (const MeshBatch& batch : view.batches) {
        const int each = ShapeOnly(batch.pass) ? batch.mesh->CasterCount() : batch.mesh->TriangleCount();
        stats.triangles += each * int(batch.instanceCount);
    }
}

}  // namespace

void FramePlan::Prepare() {
    const Camera* camera = Camera::Main();
    hasWorld = camera != nullptr;
    if (camera) PrepareWorld(*camera);

    // The vector only grows, so a plan keeps its buffers for the next frame; studioCount tells how
    // many are current.
    studioCount = 0;
    for (const ModelViewer* viewer : Use<RenderScene>().viewers) {
        const Vec3 scale = viewer->gameObject->WorldScale();
        // A flattened viewer has no inverse matrix, which PrepareStudio needs.
        if (scale.x * scale.y * scale.z == 0) continue;
        if (studioCount == studios.size()) studios.emplace_back();
        PrepareStudio(studios[studioCount++], *viewer);
    }
}

void FramePlan::PrepareWorld(const Camera& camera) {
    const Screen& screen = Use<Screen>();
    Begin(world, screen.size * screen.renderScale, camera.Position(), camera.gameObject->Rotation(),
          camera.ProjectionMatrix() * camera.ViewMatrix());
    world.seesSky = camera.ViewportToWorldPoint({0.5F, 1, 1}).y > camera.Position().y;
    LightWorld(world, camera);
    meshes.Fill(world);
    quads.Fill(world);
}

void FramePlan::PrepareStudio(ViewPlan& view, const ModelViewer& viewer) {
    const Vec2 shown = glm::max(viewer.pixelSize, Vec2{1, 1});
    // A viewer 600 pixels on its longer side is drawn at 1200, one of 1000 at 1600, and one of
    // 2000 shrinks to 1600.
    const float oversampling = std::min(kStudioOversampling, kLargestStudio / std::max(shown.x, shown.y));
    const Quat aim = LookRotation(viewer.target - viewer.eye);
    // The floor keeps the near and far planes apart when eye and target coincide; at a distance of
    // 5 they stand at 0.5 and 50.
    const float distance = std::max(Distance(viewer.eye, viewer.target), 0.1F);
    const Mat4 cameraToWorld = viewer.gameObject->WorldMatrix() * Compose(viewer.eye, aim, kOne);

    view.viewer = &viewer;
    Begin(
        view, shown * oversampling, Vec3(cameraToWorld[3]), viewer.gameObject->Rotation() * aim,
        Perspective(viewer.fieldOfView, shown.x / shown.y, distance / 10, distance * 10) * glm::inverse(cameraToWorld));
    LightStudio(view);
    meshes.Fill(view);
    quads.Fill(view);
}

DrawStats FramePlan::Stats() const {
    DrawStats stats;
    if (hasWorld) Count(world, stats);
    for (const ViewPlan& view : Studios()) Count(view, stats);
    return stats;
}

}  // namespace engine
