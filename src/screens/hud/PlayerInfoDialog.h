#pragma once

#include <vector>

#include "screens/hud/OverlayDialog.h"

namespace engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace engine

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
    /// The hearts in the row, left to right; also while the row itself is hidden.
    std::vector<HealthPointWidget*> Hearts() const;

    void OnInit() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Bind();
    void UpdateMaterials();
    void OnGameStarted();
    void SetMaxHealth(int amount);
    void OnMaxHealthChanged();
    void RefreshPlayerHealth();
    void SetButtonsVisibilityInUpgrades() const;
    void RefreshBackpackVisibility() const;
    void OnNightStarted() const;

    std::vector<HealthPointWidget*> hearts;
};

}  // namespace game
