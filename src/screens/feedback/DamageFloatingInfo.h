#pragma once

#include "engine/ui/UiFwd.h"
#include "screens/feedback/RisingWidget.h"

namespace game {

enum class DamageType;

/// One number of an enemy's damage-number group.
class DamageFloatingInfo : public RisingWidget {
public:
    Text* damageText = nullptr;

    void Setup(DamageType damageType, int amount);
};

}  // namespace game
