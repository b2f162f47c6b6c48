/*
 * Keeps the footprints, turns those that count into outlines and builds from them the mesh that
 * the crowd walks on. Scan replaces the whole mesh and Rescan updates part of it, both from
 * freshly gathered outlines. The crowd moves in the navigation stage, with a null mesh while there
 * is none.
 */
#include "engine/navigation/Navigation.h"

#include "engine/core/Time.h"
#include "engine/navigation/NavFootprint.h"
#include "engine/navigation/NavMesh.h"

namespace engine {

Navigation::Navigation() {
    RunAt(Stage::Navigation, [this] { crowd.Move(mesh.get(), Time::Delta()); });
}

Navigation::~Navigation() = default;

void Navigation::Add(NavFootprint& footprint) {
    // The flag keeps a footprint from being listed twice, as Scan also adds those that OnCreate
    // has already entered.
    if (!std::exchange(footprint.known, true)) footprints.emplace_back(&footprint);
}

void Navigation::Scan(const GameObject* root) {
    if (root) {
        for (NavFootprint* footprint : root->GetAllInChildren<NavFootprint>(Search::IncludeInactive)) {
            footprint->countsWhileHidden = true;
            Add(*footprint);
        }
    }
    GatherOutlines();
    mesh = std::make_unique<NavMesh>(outlines);
    crowd.OnMeshReplaced();
}

void Navigation::Rescan(Vec3 center, float side) {
    if (!mesh) return;
    GatherOutlines();
    const Vec2 middle{center.x, center.z};
    if (mesh->Update(outlines, middle - side / 2, middle + side / 2)) crowd.OnMeshChanged(*mesh);
}

void Navigation::Clear() {
    mesh.reset();
    crowd.OnMeshReplaced();
}

void Navigation::GatherOutlines() {
    // Destroyed footprints do not sign off; their references are dropped here, before the loop
    // follows them.
    std::erase_if(footprints, [](const Ref<NavFootprint>& footprint) { return !footprint; });
    outlines.clear();
    for (const NavFootprint* footprint : footprints) {
        const bool hidden = footprint->countsWhileHidden && footprint->Enabled() && footprint->gameObject->ActiveSelf();
        if (!hidden && !footprint->Running()) continue;
        Vec3 center = footprint->center;
        // Carries the center up through each parent by rotation and position alone, which leaves
        // every scale out.
        for (const GameObject* object = footprint->gameObject; object; object = object->Parent()) {
            center = object->LocalPosition() + object->LocalRotation() * center;
        }
        const Vec3 right = Yaw(footprint->turn) * footprint->gameObject->Right();
        outlines.push_back(
            {footprint->kind, {center.x, center.z}, Normalized(Vec2{right.x, right.z}), footprint->extents});
    }
}

}  // namespace engine
