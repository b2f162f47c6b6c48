#pragma once

#include "app/Prelude.h"
#include "app/frame/GameObjectPool.h"

namespace game {

struct BaseUpgrade;
class TotemWidget;

/// A shrine that sells one skill by day.
class TotemObject : public Component, public IPoolable {
public:
    /// Gives the shrine its card.
    void Setup();
    /// Spends the price and grants the skill.
    void Unlock();

    const BaseUpgrade* upgrade = nullptr;
    GameObject* areaHighlight = nullptr;
    Collider* areaCollider = nullptr;
    Ref<TotemWidget> totemWidget;
    bool PlayerInRange = false;
    bool IsUnlocked = false;

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void SetOpen(bool open) const;
    void SetPlayerInRange(bool inRange);
};

// Distinct classes, so that the pool can hand out each kind.
class DamageTotem : public TotemObject {};
class FireTotem : public TotemObject {};
class FrostTotem : public TotemObject {};
class MysticTotem : public TotemObject {};

}  // namespace game
