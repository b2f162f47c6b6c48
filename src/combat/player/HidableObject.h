#pragma once

#include "app/Prelude.h"

namespace game {

/// Scenery that is hidden while it stands between the camera and the character. It needs a collider on its object.
class HidableObject : public Component {
public:
    /// Keeps it hidden for the next half second.
    void Hide();
    void Show();

    bool Hidden = false;
    Event<> OnHide;
    Event<> OnShow;

    void OnFrame() override;

private:
    float showTimer = 0.4F;
};

/// Sits on the camera, and hides what lies on the line from there through the character.
class HidableObjectHandler : public Component {
public:
    void OnCreate() override;

private:
    Routine WatchLineOfSight();
};

}  // namespace game
