#include "engine/render/Mesh.h"

namespace engine {

Mesh::Mesh(std::vector<Vertex> triangleList) : vertices(std::move(triangleList)) {
    if (vertices.empty()) return;
    static uint32_t lastId = 0;
    id = ++lastId;
    lowest = highest = vertices.front().position;
    for (const Vertex& vertex : vertices) {
        lowest = glm::min(lowest, vertex.position);
        highest = glm::max(highest, vertex.position);
    }
    for (const Vertex& vertex : vertices) radius = std::max(radius, Distance(vertex.position, Centre()));
}

}  // namespace engine
