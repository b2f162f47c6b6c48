#pragma once

#include "app/Prelude.h"
#include "app/frame/GameObjectPool.h"

namespace game {

class PlayerBehaviour;

/// Something that a dying enemy leaves on the ground for a while.
class Pickup : public Component, public IPoolable {
public:
    /// Call it after placing the pickup.
    virtual void Setup();

    float lifetime = 0;  // seconds
    Collider* collider = nullptr;
    float canPickTimer = 1;  // seconds it takes to grow in
    float lifetimeLeft = 0;

    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnDisable() override;

protected:
    virtual void Touch(PlayerBehaviour& player) = 0;
};

/// Gives a heart back; a character at full health leaves it lying.
class HealthPickup : public Pickup {
public:
    void Setup() override;
    void OnDisable() override;

private:
    void Touch(PlayerBehaviour& player) override;
};

/// A trap that costs a heart.
class DamagePickup : public Pickup {
public:
    void Setup() override;
    void OnDisable() override;

private:
    void Touch(PlayerBehaviour& player) override;
};

}  // namespace game
