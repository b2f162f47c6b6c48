#pragma once

#include "app/dialogs/Dialog.h"

namespace game {

/// What the screen shows of harm to the character: the border flash, the frost and the arrow at the attacker.
class DamageDialog : public Dialog {
public:
    Image* frostImage = nullptr;
    Image* damageOutlineImage = nullptr;
    Image* damageDirectionImage = nullptr;
    RectTransform* damageDirectionRect = nullptr;

    void ShowDamageDirection(Vec3 attackerPosition);

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    void FlashBorder() const;
    void ShowFrost(bool show) const;

    bool visible = false;
    Vec3 damageDealerPosition = kZero;
};

}  // namespace game
