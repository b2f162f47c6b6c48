#pragma once

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/navigation/Crowd.h"
#include "engine/navigation/WalkGrid.h"

namespace engine {

class NavFootprint;
class NavMesh;

/// Holds the footprints, the mesh built from them and the agents that walk on it.
class Navigation : public System {
public:
    Navigation();
    ~Navigation() override;

    void Add(NavFootprint& footprint);
    void Scan(const GameObject* root);
    void Rescan(Vec3 center, float side);
    void Clear();

    /// Null before the first scan.
    std::unique_ptr<NavMesh> mesh;
    Crowd crowd;

private:
    void GatherOutlines();

    std::vector<Ref<NavFootprint>> footprints;
    std::vector<Outline> outlines;
};

}  // namespace engine
