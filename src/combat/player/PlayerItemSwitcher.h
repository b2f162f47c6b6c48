#pragma once

#include "app/Prelude.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class GunBehaviour;
class HarvestToolBehaviour;
class PlayerBehaviour;

enum class PlayerItem { None, HarvestTool, Gun };

/// Lets the model of a gun or a tool grow into the hand, or puts it away.
void ShowItemInHand(GameObject& model, bool held);

/// Decides what is in the character's hands: the gun once the night has an enemy, a tool beside a node by day.
class PlayerItemSwitcher : public Component {
public:
    /// Equipping what is already held repeats its effects.
    void EquipItem(PlayerItem item);
    /// The gun is being drawn.
    bool IsEquipping() const;

    HarvestToolBehaviour* mineToolBehaviour = nullptr;
    PlayerItem EquippedItem = PlayerItem::None;
    bool EquipProcessCompleted = false;
    Event<> OnToolEquipped;
    Event<> OnNoItemsEquipped;

    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    void OnHarvestTargetLock();
    void OnHarvestTargetLost() { EquipItem(PlayerItem::None); }
    void OnNightToDayTransitionStarted();
    void ShowHeldItem(PlayerItem item) const;

    GunBehaviour* gunBehaviour = nullptr;
    PlayerBehaviour* playerBehaviour = nullptr;
    Animator* animator = nullptr;
};

}  // namespace game
