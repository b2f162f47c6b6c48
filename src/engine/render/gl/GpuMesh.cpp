/*
 * Welds a mesh's separate triangle corners into an indexed mesh and draws it many times over from
 * a buffer of instances. The constructor passes each triangle through a Welder, which shares equal
 * vertices and then settles which corner carries the flat normal, and uploads the result once.
 * Draw aims the instance attributes at its batch's part of the buffer on each call, because the
 * vertex array still holds those of the call before.
 */
#include "engine/render/gl/GpuMesh.h"

#include <bit>
#include <unordered_map>

namespace engine::gl {
namespace {

enum Attribute : GLuint { kPosition, kNormal, kColor, kRigging, kFirstOfInstance };
constexpr GLuint kInstanceAttributes = sizeof(MeshInstance) / sizeof(Vec4);

// The members fill 24 bytes without padding, so the bytes can serve directly as the key when
// looking for an equal vertex.
struct PackedVertex {
    std::array<float, 3> position;
    std::array<uint8_t, 4> color;
    std::array<uint8_t, 4> rigging;  // bone, sway
    std::array<int8_t, 4> normal;    // all zero until a triangle needs it
};

/// Shaders read a triangle's normal from its last corner alone, so the other two may be any vertex of the same
/// place and colour.
class Welder {
public:
    explicit Welder(bool onlyPlaces) : placesOnly(onlyPlaces) {}

    void AddTriangle(const Vertex* corners) {
        std::array<uint32_t, 3> triangle{Find(corners[0]), Find(corners[1]), Find(corners[2])};
        if (!placesOnly) GiveNormal(triangle, corners->normal);
        indices.insert(indices.end(), triangle.begin(), triangle.end());
    }

    std::vector<PackedVertex> vertices;
    std::vector<uint32_t> indices;

private:
    using Key = std::array<char, sizeof(PackedVertex)>;
    struct Hash {
        size_t operator()(const Key& key) const { return std::hash<std::string_view>()({key.data(), key.size()}); }
    };

    // The key is made while the normal is still zero, so a place and colour keeps finding its
    // first vertex even after GiveNormal has filled that one in. Twins are not entered in the map.
    uint32_t Find(const Vertex& vertex) {
        PackedVertex packed{
            {vertex.position.x, vertex.position.y, vertex.position.z}, {}, {vertex.bone, vertex.sway}, {}};
        if (!placesOnly) packed.color = vertex.color;
        const auto [entry, isNew] = known.try_emplace(std::bit_cast<Key>(packed), uint32_t(vertices.size()));
        if (isNew) vertices.push_back(packed);
        return entry->second;
    }

    // Turns the triangle until its last corner has this normal already or, failing that, has none
    // yet; turning keeps the winding. Three turns restore the first order, so if all corners carry
    // other normals, the last is copied.
    void GiveNormal(std::array<uint32_t, 3>& triangle, Vec3 direction) {
        using Normal = std::array<int8_t, 4>;
        const Vec3 scaled = glm::round(direction * 127.F);
        // The 1 marks the normal as taken, so that it can never equal the all-zero one: straight
        // up becomes (0, 127, 0, 1).
        const Normal normal{int8_t(scaled.x), int8_t(scaled.y), int8_t(scaled.z), 1};
        for (const Normal& usable : {normal, Normal{}}) {
            for (int turn = 0; turn < 3; ++turn) {
                if (vertices[triangle[2]].normal == usable) {
                    vertices[triangle[2]].normal = normal;
                    return;
                }
                std::ranges::rotate(triangle, triangle.begin() + 1);
            }
        }
        PackedVertex twin = vertices[triangle[2]];
        twin.normal = normal;
        triangle[2] = uint32_t(vertices.size());
        vertices.push_back(twin);
    }

    bool placesOnly;
    std::unordered_map<Key, uint32_t, Hash> known;
};

}  // namespace

GpuMesh::GpuMesh(const Mesh& mesh, bool placesOnly)
    : indexCount(3 * (placesOnly ? mesh.CasterCount() : mesh.TriangleCount())) {
    Welder welder(placesOnly);
    // With placesOnly, just the first CasterCount triangles are read, so the mesh has to keep its
    // casters in front.
    for (GLsizei i = 0; i < indexCount; i += 3) welder.AddTriangle(&mesh.Vertices()[size_t(i)]);

    // The index buffer's binding is stored in the bound vertex array, so this must come before the
    // uploads.
    glBindVertexArray(layout);
    Upload(GL_ARRAY_BUFFER, vertexBuffer, welder.vertices, GL_STATIC_DRAW);
    Upload(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, welder.indices, GL_STATIC_DRAW);
    constexpr size_t kStride = sizeof(PackedVertex);
    SetAttribute(kPosition, 3, GL_FLOAT, false, kStride, offsetof(PackedVertex, position));
    SetAttribute(kNormal, 4, GL_BYTE, true, kStride, offsetof(PackedVertex, normal));
    SetAttribute(kColor, 4, GL_UNSIGNED_BYTE, true, kStride, offsetof(PackedVertex, color));
    SetAttribute(kRigging, 4, GL_UNSIGNED_BYTE, true, kStride, offsetof(PackedVertex, rigging));
    for (GLuint i = 0; i < kInstanceAttributes; ++i) glVertexAttribDivisor(kFirstOfInstance + i, 1);
}

void GpuMesh::Draw(const Buffer& instances, const MeshBatch& batch) const {
    glBindVertexArray(layout);
    // This version of GL cannot start at an instance other than the first, so the attributes start there instead.
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    for (GLuint i = 0; i < kInstanceAttributes; ++i) {
        // Each call also records the buffer bound above. For a batch that starts at instance 10,
        // the second vector begins 10 whole instances and 16 bytes in.
        SetAttribute(kFirstOfInstance + i, 4, GL_FLOAT, false, sizeof(MeshInstance),
                     batch.firstInstance * sizeof(MeshInstance) + i * sizeof(Vec4));
    }
    // Mirroring reverses the winding on screen, and culling would otherwise remove the outer
    // faces.
    glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, GLsizei(batch.instanceCount));
}

}  // namespace engine::gl
