#pragma once

#include <vector>

#include "app/Prelude.h"
#include "app/data/Enums.h"
#include "app/frame/GameObjectPool.h"

namespace engine {
class RigidBody;
}  // namespace engine

namespace game {

class ResourceInteractionInfoWidget;

/// One item on its way into the campfire. Its deactivation adds 1 to its counter.
class ResourceDropBehaviour : public Component, public IPoolable {
public:
    /// Arms the drop: call it after placing and before pushing.
    void Setup();
    /// Starts the flight into the fire.
    virtual void EnteredPickArea();
    /// Takes it on the character's rope, unless it cannot be picked or is already flying.
    void Pick();
    void Release();
    void PlayReleaseVFX() const;

    RigidBody* rb = nullptr;
    GameObject* glowParticles = nullptr;
    Ref<ResourceInteractionInfoWidget> interactionInfoWidget;
    bool canBePicked = true;
    /// Flying into the campfire.
    bool InArea = false;
    /// Held on the rope.
    bool Picked = false;
    Event<> OnPicked;
    Event<> OnReleased;
    Event<> OnDisabled;

    void OnEnable() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnCollisionEnter(Collider& other) override;
    void OnDisable() override;

protected:
    explicit ResourceDropBehaviour(ResourceType counter) : type(counter) {}

private:
    void ResetState();

    ResourceType type;
    bool dropSoundPlayed = false;
    bool isInited = false;
};

class WoodResourceDropBehaviour : public ResourceDropBehaviour {
public:
    WoodResourceDropBehaviour() : ResourceDropBehaviour(ResourceType::wood) {}
};

class StoneResourceDropBehaviour : public ResourceDropBehaviour {
public:
    StoneResourceDropBehaviour() : ResourceDropBehaviour(ResourceType::stone) {}

    /// One is shown, at random.
    std::vector<GameObject*> models;

    void OnEnable() override;
};

class ScrapResourceDropBehaviour : public ResourceDropBehaviour {
public:
    ScrapResourceDropBehaviour() : ResourceDropBehaviour(ResourceType::scrap) {}
};

class GoldResourceDropBehaviour : public ResourceDropBehaviour {
public:
    GoldResourceDropBehaviour() : ResourceDropBehaviour(ResourceType::gold) {}
};

}  // namespace game
