#pragma once

#include "app/Prelude.h"

namespace engine {
class MeshRenderer;
}  // namespace engine

namespace game {

class HidableObject;

/// Faces world left whatever its piece's yaw, and turns its sails for ever.
class Windmill : public Component {
public:
    GameObject* propeler = nullptr;

    void OnCreate() override;
};

/// A tree tall enough to hide the character: while it does, only its shadow and a cut trunk are drawn.
class BigTreeVisuals : public Component {
public:
    MeshRenderer* trunk = nullptr;
    MeshRenderer* leafes = nullptr;
    GameObject* cutoff = nullptr;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetHidden(bool hidden) const;

    HidableObject* hidableObject = nullptr;
};

}  // namespace game
