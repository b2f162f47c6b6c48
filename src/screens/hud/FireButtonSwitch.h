#pragma once

#include "app/Prelude.h"

namespace game {

/// Shows the on-screen fire button at night, while the gun does not shoot by itself.
class FireButtonSwitch : public Component {
public:
    GameObject* button = nullptr;

    void OnFrame() override;
};

}  // namespace game
