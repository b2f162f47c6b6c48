#pragma once

#include <memory>

#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/RenderTarget.h"

namespace engine::gl {

/// Carries out a view's plan.
class ViewPainter {
public:
    ViewPainter();

    /// Uploads the plan and draws its shadow map, which changes the bound framebuffer.
    void Begin(const ViewPlan& view);
    /// Clears the bound framebuffer and draws the view into it.
    void Paint(const ViewPlan& view);

private:
    void UploadBones(const std::vector<MatrixRows>& bones);
    void UploadQuads(const std::vector<QuadVertex>& quads);
    void DrawMeshes(const ViewPlan& view, MeshPass pass);
    void DrawGhosts(const ViewPlan& view);
    void DrawQuads(size_t first, size_t end) const;
    void DrawSky(const ViewPlan& view) const;
    const Program& ProgramFor(const MeshBatch& batch);
    const GpuMesh& Uploaded(const MeshBatch& batch);

    // Both are filled on first use.
    std::array<std::unique_ptr<Program>, 12> meshPrograms;
    std::vector<std::unique_ptr<GpuMesh>> meshes;

    Program quadProgram{"quad", "quad"};
    Program skyProgram{"screen", "sky"};
    RenderTarget shadowMap{RenderTarget::Kind::ShadowMap};
    Buffer uniforms;
    Buffer instances;
    Texture boneTexture;
    size_t boneRows = 0;
    VertexArray quadLayout;
    Buffer quadVertices;
    Buffer quadIndices;
    size_t quadCapacity = 0;
    VertexArray emptyLayout;
};

}  // namespace engine::gl
