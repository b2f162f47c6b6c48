#pragma once

#include "app/Prelude.h"

namespace engine {
class CanvasGroup;
}  // namespace engine

namespace game {

/// Pays the chapter's coins for a survived night into the run's counter, and says so.
class NightCoinBonusWidget : public Component {
public:
    CanvasGroup* canvasGroup = nullptr;

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine PayBonus();
};

}  // namespace game
