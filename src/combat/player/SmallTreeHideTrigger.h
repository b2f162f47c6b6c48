#pragma once

#include "app/Prelude.h"

namespace engine {
class MeshRenderer;
}  // namespace engine

namespace game {

/// A trigger box behind a small tree, under the tree's object: the tree is half transparent while the probe is in it.
class SmallTreeHideTrigger : public Component {
public:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void SetOpacity(float opacity) const;

    MeshRenderer* rend = nullptr;
};

}  // namespace game
