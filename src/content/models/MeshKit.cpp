/*
 * Collects loose triangles in one vertex list, three vertices to a triangle, and hands out Parts
 * that are index ranges into it. Build turns the list into a mesh with flat normals. The functions
 * after it register builders by name, look the meshes up and attach them to game objects.
 */
#include "content/models/MeshKit.h"

namespace game::content {

// A triangle with two equal corners adds nothing, so the returned Part can be empty.
MeshKit::Part MeshKit::Triangle(Vec3 a, Vec3 b, Vec3 c, Color color) {
    const size_t first = vertices.size();
    // A cone's tip and a sphere's poles give triangles without any area.
    if (a != b && b != c && a != c) {
        for (const Vec3& corner : {a, b, c}) vertices.push_back({.position = corner});
    }
    return Since(first).Paint(color);
}

// Split along the diagonal from a to c, so the corners must run round the outline in order.
MeshKit::Part MeshKit::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
    const size_t first = vertices.size();
    Triangle(a, b, c, color);
    Triangle(a, c, d, color);
    return Since(first);
}

MeshKit::Part MeshKit::Add(const Mesh& mesh) {
    const size_t first = vertices.size();
    vertices.insert(vertices.end(), mesh.Vertices().begin(), mesh.Vertices().end());
    return Since(first);
}

MeshKit::Part MeshKit::Group(const Callback& build) {
    const size_t first = vertices.size();
    build();
    return Since(first);
}

// Works on a copy, so the kit stays unchanged and can be built again.
Mesh MeshKit::Build() const {
    std::vector<Vertex> finished = vertices;
    for (size_t i = 0; i < finished.size(); i += 3) {
        const Vec3 a = finished[i].position;
        const Vec3 across = Cross(finished[i + 1].position - a, finished[i + 2].position - a);
        const float length = Length(across);
        // A triangle whose corners lie on one line has no normal, so it gets up instead of a
        // division by zero.
        for (size_t corner = i; corner < i + 3; ++corner) finished[corner].normal = length > 0 ? across / length : kUp;
    }
    return Mesh(std::move(finished));
}

void RegisterMesh(std::string name, Function<void(MeshKit&)> build) {
    uint64_t seed = 1;
    // The seed comes from the name alone, so a mesh gets the same random shape each time: "ab"
    // gives 128, then 4066.
    for (const char letter : name) seed = seed * 31 + uint8_t(letter);
    Assets<Mesh>::Register(std::move(name), [seed, build = std::move(build)] {
        MeshKit kit(seed);
        build(kit);
        return kit.Build();
    });
}

const Mesh* MeshOf(std::string_view name, const Function<void(MeshKit&)>& build) {
    if (!Assets<Mesh>::Has(name)) RegisterMesh(std::string(name), build);
    return Assets<Mesh>::Find(name);
}

const Mesh* MeshOf(std::string_view name) {
    const Mesh* mesh = Assets<Mesh>::Find(name);
    if (!mesh) Log::Error("No mesh is named {}", name);
    return mesh;
}

MeshRenderer& AddModel(GameObject& parent, const Mesh* mesh, Vec3 localPosition, ShadowMode shadows) {
    GameObject& child = parent.AddChild("Model");
    child.SetLocalPosition(localPosition);
    return child.Add<MeshRenderer>(mesh, shadows);
}

}  // namespace game::content
