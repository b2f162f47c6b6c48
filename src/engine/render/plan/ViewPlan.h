#pragma once

#include <array>
#include <vector>

#include "engine/render/Frustum.h"
#include "engine/render/Mesh.h"

namespace engine {

class ModelViewer;

inline constexpr int kMostLights = 6;

/// The "View" block of view.glsl, member for member. Colours are linear.
struct ViewUniforms {
    struct LocalLight {
        Vec4 position;  // w: 1 / range
        Vec4 color;
    };

    Mat4 viewProjection;
    Mat4 shadowProjection;
    Vec4 eye;    // w: seconds, for wind and waves
    Vec4 toSun;  // w: shadow strength
    Vec4 sunColor;
    Vec4 toFill;
    Vec4 fillColor;
    Vec4 skyColor;
    Vec4 equatorColor;
    Vec4 fogColor;
    Vec4 fog;       // start, 1 / length, shadow distance, vignette strength
    Vec4 shadow;    // texel in the map, texel in the world
    Vec4 viewport;  // 1 / width, 1 / height
    Vec4 player;
    Vec4 spotCone;  // narrows the first light: xyz is dotted with the direction to it, and w added
    std::array<LocalLight, kMostLights> lights;
};

/// The first three rows of an affine matrix.
using MatrixRows = std::array<Vec4, 3>;

struct MeshInstance {
    MatrixRows rows;  // bones place a skinned mesh; its ghost or outline is moved by the first row
    Vec4 tint;
    Vec4 emission;  // added colour, and the power of the glowing vertices
    Vec4 flash;     // colour and progress
    Vec4 extra;     // dissolve progress, rim, first bone, 1 for unlit and 2 for additive
};

/// In the order of drawing.
enum class MeshPass : uint8_t { Shadow, Opaque, Water, Outline, Ghost, Dissolving, Blended, Additive };

/// Whether the pass draws bare shapes, without their colours or their tiniest triangles.
constexpr bool ShapeOnly(MeshPass pass) {
    return pass == MeshPass::Shadow || pass == MeshPass::Outline || pass == MeshPass::Ghost;
}

/// One draw call.
struct MeshBatch {
    const Mesh* mesh;
    MeshPass pass;
    bool skinned;
    bool mirrored;
    uint32_t firstInstance;
    uint32_t instanceCount;
};

struct QuadVertex {
    Vec3 position;
    Vec2 corner;                   // -1 to 1
    std::array<uint8_t, 4> color;  // premultiplied
    std::array<uint8_t, 4> shape;  // the hole's width and height, softness, outline
};

/// All that is needed to draw one picture. Its lists keep their memory from frame to frame.
struct ViewPlan {
    /// Null for the world.
    const ModelViewer* viewer = nullptr;
    glm::ivec2 size{1, 1};
    Vec3 right = kRight;
    Vec3 up = kUp;
    Vec3 forward = kForward;
    Frustum frustum;
    /// 0 without shadows.
    int shadowMapSize = 0;
    Frustum shadowFrustum;
    bool seesSky = false;
    /// What lit sprites are multiplied by.
    Color daylight = kWhite;
    ViewUniforms uniforms;

    std::vector<MeshBatch> batches;
    std::vector<MeshInstance> instances;
    std::vector<MatrixRows> bones;
    /// Four to a quad; those that lie on the ground come first.
    std::vector<QuadVertex> quads;
    size_t groundQuadCount = 0;

    Vec3 Eye() const { return Vec3(uniforms.eye); }
    float DepthOf(Vec3 point) const { return Dot(point - Eye(), forward); }
};

}  // namespace engine
