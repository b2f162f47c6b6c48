#pragma once

#include "screens/hud/OverlayDialog.h"

namespace game {

enum class DamageType;
class EnemyBehaviour;
class GameObjectPool;

/// Holds the widgets that stand in the 3D world.
class WorldDialog : public OverlayDialog {
public:
    GameObjectPool* floatingTextPool = nullptr;

    void ShowDamageText(DamageType damageType, int amount, EnemyBehaviour* enemy) const;
    void ShowResourceAdditionText(int amount, const Sprite* materialIcon) const;
    void ShowResourceGrappleLimitText(const GameObject* carrier) const;
};

}  // namespace game
