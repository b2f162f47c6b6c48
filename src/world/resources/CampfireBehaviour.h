#pragma once

#include "app/Prelude.h"

namespace engine {
class Light;
class SpriteRenderer;
}  // namespace engine

namespace game {

class ResourceAdditionGroupInfo;

/// The player's base: the run starts beside it and every drop ends in it.
class CampfireBehaviour : public Component {
public:
    void PlayFireVfx() const;

    float interactRadius = 1;
    SpriteRenderer* areaHighlight = nullptr;
    /// The fire's visuals, shown only while the character is near.
    GameObject* renderHolder = nullptr;
    Light* light = nullptr;
    ResourceAdditionGroupInfo* resourceAdditionGroupInfo = nullptr;

    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override;

private:
    void SetPlayerInRange(bool inRange);
    void SetNight(bool night) const;

    bool isPlayerInRange = false;
};

}  // namespace game
