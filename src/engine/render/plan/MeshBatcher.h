#pragma once

#include "engine/render/plan/ViewPlan.h"

namespace engine {

class MeshRenderer;
class ParticleSystem;
class SkinnedMeshRenderer;

/// Culls the meshes and sorts them into as few draw calls as it can.
class MeshBatcher {
public:
    void Fill(ViewPlan& view);

private:
    struct Item {
        uint64_t order;
        const Mesh* mesh;
        uint32_t instance;
        MeshPass pass;
        bool skinned;
        bool mirrored;
    };

    void AddRigid(const MeshRenderer& renderer);
    void AddSkinned(const SkinnedMeshRenderer& renderer);
    /// Repeats the figure that was added last as its ghost and its outline.
    void AddGhost(const SkinnedMeshRenderer& renderer, Vec3 centre);
    bool BehindScenery(Vec3 point) const;
    void AddParticles(const ParticleSystem& system);
    /// Null when it is in neither the picture nor the shadow map; else the caller places the instance.
    MeshInstance* Add(const MeshRenderer& renderer, Vec3 centre, float radius, bool skinned);
    void Queue(const Mesh& mesh, MeshPass pass, bool skinned, bool mirrored, float depth);
    void Sort();

    ViewPlan* plan = nullptr;
    std::vector<MeshInstance> instances;
    std::vector<Item> items;
    /// The centre and radius of everything in the picture that is tall enough to hide a figure.
    std::vector<Vec4> tallScenery;
    int ghostsLeft = 0;
};

}  // namespace engine
