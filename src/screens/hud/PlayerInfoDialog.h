#pragma once

#include <vector>

#include "screens/hud/OverlayDialog.h"

namespace game {

class GameObjectPool;
class HealthPointWidget;

/// The heads-up display of a run: hearts, the six counters and the on-screen buttons.
class PlayerInfoDialog : public OverlayDialog {
public:
    GameObjectPool* healthPointPool = nullptr;
    Text* coinsAmountText = nullptr;
    Text* soulsAmountText = nullptr;
    Text* woodAmountText = nullptr;
    Text* metalAmountText = nullptr;
    Text* goldAmountText = nullptr;
    Text* scrapAmountText = nullptr;
    Button* woodResourceButton = nullptr;
    Button* metalResourceButton = nullptr;
    Button* goldResourceButton = nullptr;
    Button* coinResourceButton = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    CanvasGroup* upgradesInfoCanvasGroup = nullptr;
    CanvasGroup* upgradesButtonCanvasGroup = nullptr;  // optional
    CanvasGroup* coinsInfoCanvasGroup = nullptr;
    CanvasGroup* collectResourceButton = nullptr;

    void PlayCloseAnimation();
    void ShowCollectButton(bool show) const;
    /// The hearts in the row, left to right; also while the row itself is hidden.
    const std::vector<HealthPointWidget*>& Hearts() const { return hearts; }

    void OnInit() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateMaterials() const;
    void OnGameStarted();
    void SetMaxHealth(int amount);
    void OnMaxHealthChanged();
    void RefreshPlayerHealth() const;
    void SetButtonsVisibilityInUpgrades() const;
    void RefreshBackpackVisibility() const;

    std::vector<HealthPointWidget*> hearts;
};

}  // namespace game
