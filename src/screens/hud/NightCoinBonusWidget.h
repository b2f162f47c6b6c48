#pragma once

#include "app/Prelude.h"
#include "engine/ui/UiFwd.h"

namespace game {

/// Pays the chapter's coins for a survived night into the run's counter, and says so.
class NightCoinBonusWidget : public Component {
public:
    CanvasGroup* canvasGroup = nullptr;
    Text* amountText = nullptr;

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine PayBonus() const;
};

}  // namespace game
