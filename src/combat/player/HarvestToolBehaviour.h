#pragma once

#include <vector>

#include "app/Prelude.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class ResourceBehaviour;

/// Harvests by itself: by day, standing still near a node locks it, and each swing of the clip strikes it.
class HarvestToolBehaviour : public Component {
public:
    /// The locked node while it is still in reach, else the nearest that may be harvested; null for none. A node is
    /// in reach only while the straight way to where the character works at it is clear.
    ResourceBehaviour* GetClosestResourceInRange() const;
    /// Until both harvest tutorials are done, only the node that the active one points at.
    static bool CanHarvestResource(const ResourceBehaviour* resource);

    GameObject* toolModel = nullptr;
    GameObject* axe = nullptr;
    GameObject* pickaxe = nullptr;
    Ref<ResourceBehaviour> Target;
    /// 0 for no target, 1 for a tree, 2 for a rock or scrap.
    int MineTargetIndex = 0;
    /// Also raised when the lock passes straight from one node to another.
    Event<> OnTargetLock;
    Event<> OnTargetLost;

    void OnCreate() override;
    void OnFrame() override;

private:
    void SearchTarget();
    void SetTarget(ResourceBehaviour* node);
    void TakeWorkingPlace() const;
    void OnItemSwitched();
    void RefreshSwingSpeed();
    void OnHit();

    Animator* animator = nullptr;
    float targetProcessTimer = 0;
    mutable std::vector<Collider*> nearby;  // kept between searches, to spare the allocation
};

}  // namespace game
