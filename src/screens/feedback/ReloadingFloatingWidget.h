#pragma once

#include "app/Prelude.h"
#include "engine/ui/UiFwd.h"

namespace game {

/// The ring that follows the character and fills while the gun reloads.
class ReloadingFloatingWidget : public Component {
public:
    GameObject* reloadProgressObject = nullptr;
    Image* reloadProgressImage = nullptr;
    Vec3 offset = kZero;

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void OnReloadStart();
};

}  // namespace game
