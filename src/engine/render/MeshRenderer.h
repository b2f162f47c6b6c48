#pragma once

#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

/// A rough shadow is that of the mesh's Silhouette: for crowds.
enum class ShadowMode : uint8_t { Off, On, Rough, ShadowsOnly };

/// Draws a mesh at its object. Turn shadows off for ground and small things: they cost the triangles again.
class MeshRenderer : public Drawable {
public:
    explicit MeshRenderer(const Mesh* shown = nullptr, ShadowMode shadowMode = ShadowMode::On)
        : MeshRenderer(Kind::Mesh, shown, shadowMode) {}

    /// May be swapped at any time; null draws nothing.
    const Mesh* mesh;
    ShadowMode shadows;
    Material material;

protected:
    MeshRenderer(Kind kind, const Mesh* shown, ShadowMode shadowMode)
        : Drawable(kind), mesh(shown), shadows(shadowMode) {}
};

/// Each vertex follows one bone. The mesh is modelled in this object's space, in the pose of the call to Bind.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    explicit SkinnedMeshRenderer(const Mesh* shown = nullptr, ShadowMode shadowMode = ShadowMode::On);

    /// Call with the bones in their rest pose; they must be in the same object tree.
    void Bind(std::vector<GameObject*> restingBones);
    const std::vector<GameObject*>& Bones() const { return bones; }
    /// For each bone, from the mesh's space to the bone's.
    const std::vector<Mat4>& BindPoses() const { return bindPoses; }

    /// The body is taken to stay round this bone: the first one, unless set. A ragdoll needs its hips here.
    GameObject* boundsBone = nullptr;
    /// A sphere round the body in the world: centre and radius.
    Vec4 Bounds() const;

private:
    std::vector<GameObject*> bones;
    std::vector<Mat4> bindPoses;
};

}  // namespace engine
