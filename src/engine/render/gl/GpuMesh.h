#pragma once

#include "engine/render/gl/Gl.h"
#include "engine/render/plan/ViewPlan.h"

namespace engine::gl {

/// A mesh in the driver's buffers, with as few vertices as flat shading allows.
class GpuMesh {
public:
    /// For the shadow pass, only places matter, and far more vertices can be shared.
    GpuMesh(const Mesh& mesh, bool placesOnly);

    void Draw(const Buffer& instances, const MeshBatch& batch) const;

private:
    VertexArray layout;
    Buffer vertexBuffer;
    Buffer indexBuffer;
    GLsizei indexCount;
};

}  // namespace engine::gl
