#pragma once

#include "app/Prelude.h"

namespace game {

class PlayerBehaviour;

/// The sounds of reloading and harvesting. It sits beside the character's AnimationEventsListener.
class PlayerAudio : public Component {
public:
    void OnCreate() override;

private:
    void OnReloadStart();
    void OnHit();

    PlayerBehaviour* playerBehaviour = nullptr;
};

}  // namespace game
