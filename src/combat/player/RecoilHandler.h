#pragma once

#include "app/Prelude.h"

namespace game {

class PlayerBehaviour;

/// Keeps the aim rig's targets on the look point, and kicks them up at each shot.
class RecoilHandler : public Component {
public:
    GameObject* bodyAimTarget = nullptr;
    GameObject* shoulderAimTarget = nullptr;
    GameObject* handAimTarget = nullptr;

    void OnCreate() override;
    void OnFrame() override;

private:
    void OnGameStarted();
    void OnShoot();

    float bodyImpact = 0;
    float shoulderImpact = 0;
    float handImpact = 0;
    PlayerBehaviour* playerBehaviour = nullptr;
    bool recoiling = false;
};

}  // namespace game
