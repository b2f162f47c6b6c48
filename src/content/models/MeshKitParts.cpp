/*
 * Edits stretches of a kit's triangle list: moves corners, paints them, duplicates them and binds
 * them to bones. A Part works on the corners between two indices into the kit's shared vertices,
 * so edits happen in place and each chained call sees the results of the one before. Order
 * therefore matters: Rotate and Scale work about the origin, so a part that should turn on the
 * spot needs them before At. Corners come in threes, and their winding decides which way a face
 * looks.
 */
#include "content/models/MeshKit.h"

namespace game::content {
namespace {

uint8_t ToByte(float share) { return uint8_t(std::lround(Clamp01(share) * 255)); }

Color ColorOf(const Vertex& vertex) {
    return {float(vertex.color[0]) / 255, float(vertex.color[1]) / 255, float(vertex.color[2]) / 255};
}

void SetColor(Vertex& vertex, Color color) {
    vertex.color = {ToByte(color.r), ToByte(color.g), ToByte(color.b), vertex.color[3]};
}

/// The same numbers for points that coincide to within `grain`.
RandomStream StreamAt(Vec3 point, float grain, uint64_t seed) {
    for (int axis = 0; axis < 3; ++axis) {
        // The 0.137 moves the rounding steps off the half-grain: with grain 0.001, the coordinate
        // 0.0005 gives 0.637 and still rounds to 1 after a small float error.
        seed = (seed ^ uint64_t(std::llround(point[axis] / grain + 0.137F))) * 0x9E3779B97F4A7C15ULL;
        seed ^= seed >> 29;
    }
    return RandomStream(seed);
}

Vec3 NormalOf(std::span<const Vertex> triangle) {
    const Vec3 a = triangle[0].position;
    const Vec3 across = Cross(triangle[1].position - a, triangle[2].position - a);
    // A triangle without area would divide by zero; it counts as facing up instead, so NoBottom
    // keeps it.
    return Length(across) > 0 ? across / Length(across) : kUp;
}

void TurnInsideOut(std::span<Vertex> vertices) {
    // Swapping two corners reverses the normal. The span must hold whole triangles, or i + 2 runs
    // past its end.
    for (size_t i = 0; i < vertices.size(); i += 3) std::swap(vertices[i + 1], vertices[i + 2]);
}

/// Visits each vertex with its height in the part, from 0 to 1.
template <class Visit>
void ByHeight(std::span<Vertex> vertices, Visit visit) {
    if (vertices.empty()) return;
    const auto [low, high] = std::ranges::minmax(vertices, {}, [](const Vertex& each) { return each.position.y; });
    // In a flat part the floor avoids a division by zero, and each vertex gets height 0.
    const float height = std::max(high.position.y - low.position.y, 1e-5F);
    for (Vertex& vertex : vertices) visit(vertex, (vertex.position.y - low.position.y) / height);
}

}  // namespace

using Part = MeshKit::Part;

std::span<Vertex> Part::Vertices() const {
    const size_t last = std::min(end, kit->vertices.size());  // NoBottom may have shortened it
    // The start is clamped too, so a part that has been cut off entirely gives an empty span.
    return std::span(kit->vertices).subspan(std::min(begin, last), last - std::min(begin, last));
}

Part Part::Deform(const Function<Vec3(Vec3)>& move) const {
    for (Vertex& vertex : Vertices()) vertex.position = move(vertex.position);
    return *this;
}

Part Part::At(Vec3 offset) const {
    for (Vertex& vertex : Vertices()) vertex.position += offset;
    return *this;
}

Part Part::Rotate(Quat rotation) const {
    const glm::mat3 matrix = glm::mat3_cast(rotation);
    for (Vertex& vertex : Vertices()) vertex.position = matrix * vertex.position;
    return *this;
}

Part Part::Scale(Vec3 factors) const {
    for (Vertex& vertex : Vertices()) vertex.position *= factors;
    // An odd number of negative factors mirrors the part and would leave its faces looking
    // inwards. {-1, 1, 1} needs the swap; {-1, 1, -1} is just a half turn.
    if (factors.x * factors.y * factors.z < 0) TurnInsideOut(Vertices());
    return *this;
}

Part Part::Jitter(float amount) const {
    const uint32_t seed = kit->random.Next();
    // The offset depends on the position and one seed per call, so corners shared by neighbouring
    // triangles move together and no cracks open.
    return Deform([=](Vec3 corner) {
        RandomStream stream = StreamAt(corner, 0.001F, seed);
        return corner + Vec3{stream.Range(-1.F, 1.F), stream.Range(-1.F, 1.F), stream.Range(-1.F, 1.F)} * amount;
    });
}

Part Part::Copy() const {
    // The corners go through a separate vector because growing kit->vertices may move the storage
    // that the span points to.
    const std::vector<Vertex> copy(Vertices().begin(), Vertices().end());
    const size_t first = kit->vertices.size();
    kit->vertices.insert(kit->vertices.end(), copy.begin(), copy.end());
    return kit->Since(first);
}

// Returns the mirrored half alone, not the pair. A negative bone keeps the bones of the source.
Part Part::MirrorX(int bone) const {
    const Part mirrored = Copy().Scale({-1, 1, 1});
    return bone < 0 ? mirrored : mirrored.Bone(bone);
}

Part Part::Around(int count) const {
    // Each copy is taken from the unturned source, as this part's range stays fixed: a count of 4
    // adds copies at 90, 180 and 270 degrees.
    for (int i = 1; i < count; ++i) Copy().Rotate(Yaw(360 * float(i) / float(count)));
    return kit->Since(begin);
}

Part Part::TwoSided() const {
    TurnInsideOut(Copy().Vertices());
    return kit->Since(begin);
}

Part Part::NoBottom() const {
    // Shrinking cuts the tail of the shared list, so a part with others after it is left whole.
    if (end < kit->vertices.size()) return *this;
    const std::span<Vertex> vertices = Vertices();
    size_t kept = 0;
    for (size_t i = 0; i < vertices.size(); i += 3) {
        if (NormalOf(vertices.subspan(i, 3)).y < -0.95F) continue;
        // kept never overtakes i, so no triangle is overwritten before it has been read.
        for (size_t corner = i; corner < i + 3; ++corner) vertices[kept++] = vertices[corner];
    }
    kit->vertices.resize(begin + kept);
    return kit->Since(begin);
}

Part Part::Paint(Color color) const {
    for (Vertex& vertex : Vertices()) SetColor(vertex, color);
    return *this;
}

Part Part::PaintFaces(const Function<Color(Vec3, Vec3, Color)>& choose) const {
    const std::span<Vertex> vertices = Vertices();
    for (size_t i = 0; i < vertices.size(); i += 3) {
        const std::span<Vertex> triangle = vertices.subspan(i, 3);
        const Vec3 middle = (triangle[0].position + triangle[1].position + triangle[2].position) / 3.F;
        const Color present = ColorOf(triangle[0]);
        const Color chosen = choose(middle, NormalOf(triangle), present);
        if (chosen == present) continue;  // keeps a gradient
        for (Vertex& vertex : triangle) SetColor(vertex, chosen);
    }
    return *this;
}

Part Part::PaintTop(Color color, float steepness) const {
    // The limit is the cosine of the slope: 0.5 paints faces tilted less than 60 degrees from
    // level.
    return PaintFaces([=](Vec3, Vec3 normal, Color present) { return normal.y > steepness ? color : present; });
}

Part Part::Gradient(Color bottom, Color top) const {
    ByHeight(Vertices(), [&](Vertex& vertex, float height) { SetColor(vertex, Lerp(bottom, top, height)); });
    return *this;
}

Part Part::Mottle(float amount) const {
    const uint32_t seed = kit->random.Next();
    const std::span<Vertex> vertices = Vertices();
    for (size_t i = 0; i < vertices.size(); i += 3) {
        const std::span<Vertex> triangle = vertices.subspan(i, 3);
        // Keyed by the face's plane, so that both halves of a flat quad match.
        const Vec3 normal = NormalOf(triangle);
        // Adding 1 keeps planes through the origin apart, as their distance of 0 would otherwise
        // reduce each key to zero.
        const Vec3 plane = normal * (1 + std::abs(Dot(normal, triangle[0].position)));
        const float brightness = 1 + StreamAt(plane, 0.02F, seed).Range(-amount, amount);
        for (Vertex& vertex : triangle) SetColor(vertex, ColorOf(vertex).Scaled(brightness));
    }
    return *this;
}

Part Part::ShadeGround(float height, float amount) const {
    for (Vertex& vertex : Vertices()) {
        // Height counts from y = 0, not from the part's lowest point as in Gradient. With height
        // 0.7 and amount 0.18, y = 0 gives 0.82 and y = 0.35 gives 0.91.
        SetColor(vertex, ColorOf(vertex).Scaled(Lerp(1 - amount, 1, vertex.position.y / height)));
    }
    return *this;
}

Part Part::Glow(float amount) const {
    for (Vertex& vertex : Vertices()) vertex.color[3] = ToByte(amount);
    return *this;
}

Part Part::Sway(float amount) const {
    // The lowest corners get 0 and stay put, while the highest get the full amount.
    ByHeight(Vertices(), [&](Vertex& vertex, float height) { vertex.sway = ToByte(amount * height); });
    return *this;
}

Part Part::Bone(int bone) const {
    for (Vertex& vertex : Vertices()) vertex.bone = uint8_t(bone);
    return *this;
}

Part Part::Bones(const Function<int(Vec3)>& choose) const {
    // The choice sees positions as they are now, so moves made later do not change the bone.
    for (Vertex& vertex : Vertices()) vertex.bone = uint8_t(choose(vertex.position));
    return *this;
}

}  // namespace game::content
