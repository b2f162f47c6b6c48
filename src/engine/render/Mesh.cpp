/*
 * Measures a triangle list once and reorders it so that the triangles worth a shadow come first
 * and can be drawn as a prefix. The coarser silhouette is made on demand and then kept.
 */
#include "engine/render/Mesh.h"

#include "engine/render/Silhouette.h"

namespace engine {
namespace {
constexpr float kDetailSize = 0.06F;  // about a texel of the shadow map
}

Mesh::Mesh(std::vector<Vertex> triangleList) : vertices(std::move(triangleList)) {
    // An empty mesh keeps id 0 and takes no number.
    if (vertices.empty()) return;
    static uint32_t lastId = 0;
    id = ++lastId;
    lowest = highest = vertices.front().position;
    for (const Vertex& vertex : vertices) {
        lowest = glm::min(lowest, vertex.position);
        highest = glm::max(highest, vertex.position);
    }
    // A second pass, because Centre() is right only once the bounds are complete. PutDetailsLast
    // in turn needs the radius.
    for (const Vertex& vertex : vertices) radius = std::max(radius, Distance(vertex.position, Centre()));
    PutDetailsLast();
}

void Mesh::PutDetailsLast() {
    // At a radius of 0.5 the size is 0.03, so triangles below an area of 0.0009 count as details;
    // from radius 1 up the limit is 0.0036.
    const float detailSize = kDetailSize * std::min(radius, 1.F);  // a small mesh may be drawn enlarged
    std::vector<Vertex> details;
    auto kept = vertices.begin();
    for (auto corner = vertices.begin(); vertices.end() - corner >= 3; corner += 3) {
        const Vec3 first = corner->position;
        const float area = Length(Cross(corner[1].position - first, corner[2].position - first)) / 2;
        if (area < detailSize * detailSize) {
            details.insert(details.end(), corner, corner + 3);
        } else {
            // `kept` never overtakes `corner`, so packing in place overwrites no triangle that is
            // still to be read.
            for (int i = 0; i < 3; ++i) *kept++ = corner[i];
        }
    }
    casterCount = int((kept - vertices.begin()) / 3);
    std::ranges::copy(details, kept);
}

const Mesh& Mesh::Silhouette() const {
    if (!silhouette) silhouette = std::make_shared<const Mesh>(SilhouetteOf(*this));
    return *silhouette;
}

}  // namespace engine
