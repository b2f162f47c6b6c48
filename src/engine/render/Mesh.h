#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    /// Display colour; the fourth byte is how much of it glows by itself.
    std::array<uint8_t, 4> color = {255, 255, 255, 0};
    /// Index into a SkinnedMeshRenderer's bones.
    uint8_t bone = 0;
    /// How far the wind moves it: 255 is a quarter of a unit.
    uint8_t sway = 0;
};

/// An immutable list of triangles. Build each once and share it: renderers of one mesh are drawn together.
/// It must outlive whatever points at it, so keep it in Assets<Mesh> or a function's static.
class Mesh {
public:
    Mesh() = default;
    /// Three vertices for each triangle a, b, c, whose front is towards Cross(b - a, c - a).
    explicit Mesh(std::vector<Vertex> triangleList);

    const std::vector<Vertex>& Vertices() const { return vertices; }
    int TriangleCount() const { return int(vertices.size() / 3); }
    /// Triangles too small to matter to a shadow are kept last; this counts the others.
    int CasterCount() const { return casterCount; }
    Vec3 Highest() const { return highest; }
    Vec3 Centre() const { return (lowest + highest) * 0.5F; }
    /// Of a sphere round the centre that holds every vertex.
    float Radius() const { return radius; }
    /// Small, and different for every mesh built in the process; 0 for the empty one.
    uint32_t Id() const { return id; }
    /// A coarser mesh for casting shadows; made at the first use.
    const Mesh& Silhouette() const;

private:
    void PutDetailsLast();

    std::vector<Vertex> vertices;
    Vec3 lowest = kZero;
    Vec3 highest = kZero;
    float radius = 0;
    int casterCount = 0;
    uint32_t id = 0;
    mutable std::shared_ptr<const Mesh> silhouette;
};

}  // namespace engine
