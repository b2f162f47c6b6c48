#pragma once

#include "screens/hud/OverlayDialog.h"

namespace game {

class GameObjectPool;

/// Holds the shrines' cards.
class TotemOverlayDialog : public OverlayDialog {
public:
    GameObjectPool* pool = nullptr;
};

}  // namespace game
