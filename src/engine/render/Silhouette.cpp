#include "engine/render/Silhouette.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

constexpr float kDetail = 0.19F;  // units; corners nearer together than this may become one

/// Groups of corners that have become one.
class Clusters {
public:
    /// Corners at one place on one bone start out joined.
    explicit Clusters(const std::vector<Vertex>& corners) : leaders(corners.size()) {
        boxes.reserve(corners.size());
        for (size_t i = 0; i < corners.size(); ++i) {
            boxes.push_back({corners[i].position, corners[i].position});
            const auto twin = std::ranges::find_if(corners, [&](const Vertex& other) {
                return other.position == corners[i].position && other.bone == corners[i].bone;
            });
            leaders[i] = std::min(size_t(twin - corners.begin()), i);
        }
    }

    void JoinIfSmall(size_t a, size_t b) {
        a = LeaderOf(a);
        b = LeaderOf(b);
        const Box both{glm::min(boxes[a].lowest, boxes[b].lowest), glm::max(boxes[a].highest, boxes[b].highest)};
        if (Distance(both.lowest, both.highest) > kDetail) return;
        leaders[b] = a;
        boxes[a] = both;
    }

    Vec3 PlaceOf(size_t corner) const {
        const Box& box = boxes[LeaderOf(corner)];
        return (box.lowest + box.highest) * 0.5F;
    }

private:
    struct Box {
        Vec3 lowest;
        Vec3 highest;
    };

    size_t LeaderOf(size_t corner) const {
        while (leaders[corner] != corner) corner = leaders[corner];
        return corner;
    }

    std::vector<size_t> leaders;
    std::vector<Box> boxes;
};

size_t NextCorner(size_t corner) { return corner % 3 == 2 ? corner - 2 : corner + 1; }

}  // namespace

Mesh SilhouetteOf(const Mesh& mesh) {
    const std::vector<Vertex>& corners = mesh.Vertices();
    std::vector<size_t> edges(corners.size());  // each runs from that corner to the next of its triangle
    std::iota(edges.begin(), edges.end(), 0);
    std::ranges::stable_sort(
        edges, {}, [&](size_t edge) { return Distance(corners[edge].position, corners[NextCorner(edge)].position); });
    Clusters clusters(corners);
    for (const size_t edge : edges) {
        if (corners[edge].bone == corners[NextCorner(edge)].bone) clusters.JoinIfSmall(edge, NextCorner(edge));
    }

    // The triangles that have lost their area fall outside the new mesh's CasterCount.
    std::vector<Vertex> moved = corners;
    for (size_t i = 0; i < moved.size(); ++i) moved[i].position = clusters.PlaceOf(i);
    return Mesh(std::move(moved));
}

}  // namespace engine
