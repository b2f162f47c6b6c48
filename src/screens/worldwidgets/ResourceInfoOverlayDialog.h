#pragma once

#include "screens/hud/OverlayDialog.h"

namespace game {

class GameObjectPool;

/// Holds the health bars and type icons of the resource nodes, which follow them on the screen.
class ResourceInfoOverlayDialog : public OverlayDialog {
public:
    GameObjectPool* pool = nullptr;
};

}  // namespace game
