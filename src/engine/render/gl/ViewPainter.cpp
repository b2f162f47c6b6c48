/*
 * Draws one planned view in two steps: Begin uploads the plan's data and renders its shadow map,
 * and Paint draws the picture into whatever framebuffer is bound. Both need the same plan, and the
 * caller must bind the picture's framebuffer in between, since Begin can leave the shadow map's
 * bound. Programs and meshes are made on first use and kept for later views. Paint relies on the
 * depth and culling state that Begin sets, and ends by switching it off.
 */
#include "engine/render/gl/ViewPainter.h"

#include <bit>

namespace engine::gl {
namespace {

constexpr GLuint kViewBlock = 0;
constexpr int kShadowUnit = 4;
constexpr int kBoneUnit = 5;
constexpr size_t kBonesInRow = 256;  // as in mesh.vert

void BindViewBlock(const Program& program) {
    const GLuint block = glGetUniformBlockIndex(program, "View");
    // A program that does not use the block has no index for it, and there is nothing to bind.
    if (block != GL_INVALID_INDEX) glUniformBlockBinding(program, block, kViewBlock);
}

}  // namespace

ViewPainter::ViewPainter() {
    BindViewBlock(quadProgram);
    BindViewBlock(skyProgram);
    shadowMap.Bind({1, 1});  // it is sampled even while there are no shadows

    // The layout remembers the buffer itself, so UploadQuads can replace the contents without
    // setting the attributes again.
    glBindVertexArray(quadLayout);
    glBindBuffer(GL_ARRAY_BUFFER, quadVertices);
    SetAttribute(0, 3, GL_FLOAT, false, sizeof(QuadVertex), offsetof(QuadVertex, position));
    SetAttribute(1, 2, GL_FLOAT, false, sizeof(QuadVertex), offsetof(QuadVertex, corner));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, true, sizeof(QuadVertex), offsetof(QuadVertex, color));
    SetAttribute(3, 4, GL_UNSIGNED_BYTE, true, sizeof(QuadVertex), offsetof(QuadVertex, shape));
}

void ViewPainter::Begin(const ViewPlan& view) {
    glBindBufferBase(GL_UNIFORM_BUFFER, kViewBlock, uniforms);
    glBufferData(GL_UNIFORM_BUFFER, sizeof(ViewUniforms), &view.uniforms, GL_STREAM_DRAW);
    Upload(GL_ARRAY_BUFFER, instances, view.instances);
    UploadBones(view.bones);
    UploadQuads(view.quads);

    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    if (view.shadowMapSize > 0) {
        shadowMap.Bind(glm::ivec2(view.shadowMapSize));
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pushes the stored depths a little away from the light, so that surfaces do not shadow
        // themselves.
        glPolygonOffset(1.5F, 8);
        DrawMeshes(view, MeshPass::Shadow);
        glDisable(GL_POLYGON_OFFSET_FILL);
    }
    shadowMap.BindTexture(kShadowUnit);
}

void ViewPainter::Paint(const ViewPlan& view) {
    const Vec3 haze = glm::sqrt(Vec3(view.uniforms.fogColor));
    // A viewer's picture starts with alpha 0, so whatever nothing covers stays transparent.
    glClearColor(haze.x, haze.y, haze.z, view.viewer ? 0 : 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawMeshes(view, MeshPass::Opaque);
    DrawMeshes(view, MeshPass::Water);
    // Coming after the solid meshes, the sky can be rejected by the depth test wherever they cover
    // it.
    if (view.seesSky) DrawSky(view);

    // Every shader gives premultiplied colour, so one blend serves for covering and for adding light.
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawGhosts(view);
    DrawMeshes(view, MeshPass::Dissolving);
    // The ground quads lie at the front of the list, and go before the blended meshes so that
    // those are laid over them.
    DrawQuads(0, view.groundQuadCount);
    DrawMeshes(view, MeshPass::Blended);
    glDepthMask(GL_FALSE);
    DrawMeshes(view, MeshPass::Additive);
    // groundQuadCount counts quads but view.quads holds corners, hence the division by 4.
    DrawQuads(view.groundQuadCount, view.quads.size() / 4);

    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

void ViewPainter::UploadBones(const std::vector<MatrixRows>& bones) {
    if (bones.empty()) return;
    glActiveTexture(GL_TEXTURE0 + kBoneUnit);
    glBindTexture(GL_TEXTURE_2D, boneTexture);
    if (bones.size() > boneRows * kBonesInRow) {
        // A bone takes three texels and a row holds 256 bones. So 600 bones need 3 rows and get 4,
        // which leaves room for growth up to 1024 without a new allocation.
        boneRows = std::bit_ceil(bones.size() / kBonesInRow + 1);
        SetFilter(GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kBonesInRow * 3, GLsizei(boneRows), 0, GL_RGBA, GL_FLOAT, nullptr);
    }
    // One row at a time, as the last may be part full: 600 bones go up as 256, 256 and 88.
    for (size_t first = 0; first < bones.size(); first += kBonesInRow) {
        const size_t count = std::min(kBonesInRow, bones.size() - first);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, GLint(first / kBonesInRow), GLsizei(count * 3), 1, GL_RGBA, GL_FLOAT,
                        &bones[first]);
    }
}

void ViewPainter::UploadQuads(const std::vector<QuadVertex>& quads) {
    Upload(GL_ARRAY_BUFFER, quadVertices, quads);
    // The index pattern is the same for any quads, so it is rebuilt only when there are more than
    // ever before. With 20 corners there are 5 quads, and the capacity becomes 8.
    if (quads.size() <= quadCapacity * 4) return;
    quadCapacity = std::bit_ceil(quads.size() / 4);
    std::vector<uint32_t> indices;
    for (uint32_t first = 0; first < quadCapacity * 4; first += 4) {
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    // The index buffer's binding belongs to the bound vertex array; without this line it would
    // land in another one's.
    glBindVertexArray(quadLayout);
    Upload(GL_ELEMENT_ARRAY_BUFFER, quadIndices, indices, GL_STATIC_DRAW);
}

void ViewPainter::DrawMeshes(const ViewPlan& view, MeshPass pass) {
    for (const MeshBatch& batch : view.batches) {
        if (batch.pass != pass) continue;
        ProgramFor(batch).Use();
        Uploaded(batch).Draw(instances, batch);
    }
}

// Outlines are drawn where they are in view, then ghosts only where something nearer hides them,
// which is what GL_GREATER selects. Neither writes depth, so later passes are not blocked by them.
void ViewPainter::DrawGhosts(const ViewPlan& view) {
    glDepthMask(GL_FALSE);
    DrawMeshes(view, MeshPass::Outline);
    glDepthFunc(GL_GREATER);
    DrawMeshes(view, MeshPass::Ghost);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
}

// Both bounds count quads, at six indices each: starting at quad 2 means index 12, or byte 48.
// Culling is off so that quads show from both sides.
void ViewPainter::DrawQuads(size_t first, size_t end) const {
    if (first == end) return;
    quadProgram.Use();
    glBindVertexArray(quadLayout);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glDrawElements(GL_TRIANGLES, GLsizei((end - first) * 6), GL_UNSIGNED_INT,
                   BufferOffset(first * 6 * sizeof(uint32_t)));
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
}

void ViewPainter::DrawSky(const ViewPlan& view) const {
    const Mat4 toWorld = glm::inverse(view.uniforms.viewProjection);
    skyProgram.Use();
    glUniformMatrix4fv(skyProgram.Uniform("toWorld"), 1, GL_FALSE, &toWorld[0][0]);
    glBindVertexArray(emptyLayout);
    // Culling is on, and a mirrored batch may have left the opposite winding set.
    glFrontFace(GL_CW);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

// Finds the pass in the table and builds its program on first use. The search stops at the last
// entry at the latest, so Blended and Additive share the Opaque program. Each entry has a plain
// and a skinned slot: skinned Water is 2 * 2 + 1 = 5.
const Program& ViewPainter::ProgramFor(const MeshBatch& batch) {
    struct Variant {
        MeshPass pass;
        const char* fragment;
        const char* defines;
    };
    static constexpr std::array<Variant, 6> kVariants{{{MeshPass::Shadow, "shadow", "#define SHADOW\n"},
                                                       {MeshPass::Dissolving, "mesh", "#define DISSOLVE\n"},
                                                       {MeshPass::Water, "water", ""},
                                                       {MeshPass::Outline, "ghost", "#define GHOST\n"},
                                                       {MeshPass::Ghost, "ghost", "#define GHOST\n"},
                                                       {MeshPass::Opaque, "mesh", ""}}};  // and every other pass
    size_t index = 0;
    while (index + 1 < kVariants.size() && kVariants[index].pass != batch.pass) ++index;

    std::unique_ptr<Program>& program = meshPrograms[index * 2 + size_t(batch.skinned)];
    if (!program) {
        const std::string defines = std::string(kVariants[index].defines) + (batch.skinned ? "#define SKINNED\n" : "");
        program = std::make_unique<Program>("mesh", kVariants[index].fragment, defines);
        BindViewBlock(*program);
        // A program keeps its sampler units, so setting them once is enough. Where a shader lacks
        // the uniform, its location is -1 and GL ignores the call.
        program->SetSampler("shadowMap", kShadowUnit);
        program->SetSampler("bones", kBoneUnit);
    }
    return *program;
}

// Each mesh has two slots, one with full vertices and one with places only, so Id 3 uses 6 and 7.
// A filled slot is never uploaded again, so a mesh must not change under the same Id. The slots
// hold pointers, so returned references survive a resize.
const GpuMesh& ViewPainter::Uploaded(const MeshBatch& batch) {
    const bool placesOnly = ShapeOnly(batch.pass);
    const size_t slot = size_t(batch.mesh->Id()) * 2 + size_t(placesOnly);
    if (slot >= meshes.size()) meshes.resize(slot + 1);
    if (!meshes[slot]) meshes[slot] = std::make_unique<GpuMesh>(*batch.mesh, placesOnly);
    return *meshes[slot];
}

}  // namespace engine::gl
