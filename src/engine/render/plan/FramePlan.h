#pragma once

#include <span>

#include "engine/render/DrawStats.h"
#include "engine/render/plan/MeshBatcher.h"
#include "engine/render/plan/QuadBatcher.h"

namespace engine {

class Camera;

/// The half of drawing that needs no GL: culling, batching and filling buffers. It only reads the scene.
class FramePlan {
public:
    void Prepare();

    /// Null without a camera.
    const ViewPlan* World() const { return hasWorld ? &world : nullptr; }
    /// One for each running model viewer.
    std::span<const ViewPlan> Studios() const { return std::span(studios).first(studioCount); }
    /// What drawing the plan takes, without the sky, anti-aliasing and the interface.
    DrawStats Stats() const;

private:
    void PrepareWorld(const Camera& camera);
    void PrepareStudio(ViewPlan& view, const ModelViewer& viewer);

    MeshBatcher meshes;
    QuadBatcher quads;
    ViewPlan world;
    bool hasWorld = false;
    std::vector<ViewPlan> studios;
    size_t studioCount = 0;
};

}  // namespace engine
