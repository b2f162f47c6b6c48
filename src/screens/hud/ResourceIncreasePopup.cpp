/*
 * Adds up gains of one resource that come close together and shows them as a single sum.
 * OnAmountAdded shows the popup and restarts the timer; OnFrame counts the timer down and starts
 * the fade-out. The two share the timer, the hiding flag and the group's alpha, and everything
 * runs in real time.
 */
#include "screens/hud/ResourceIncreasePopup.h"

#include "screens/hud/HudKit.h"
#include "world/resources/Resource.h"

namespace game {
namespace {

constexpr float kLinger = 1.5F;  // real seconds after the last gain

}  // namespace

void ResourceIncreasePopup::OnEnable() {
    BindWhenReady(*this, [this](Game& game) {
        game.GetResource(resourceType).OnAmountAdded.Subscribe(this, &ResourceIncreasePopup::OnAmountAdded);
    });
}

void ResourceIncreasePopup::OnDisable() {
    if (const Game* game = Game::Current()) game->GetResource(resourceType).OnAmountAdded.Unsubscribe(this);
}

void ResourceIncreasePopup::OnAmountAdded(int amount) {
    KillTweens(canvasGroup);
    // Gains of one frame come before the fade has moved, and must add up too.
    if (canvasGroup->alpha > 0 || disappearTimer > 0) {
        // A gain during the fade-out brings the popup back at full strength and continues the sum:
        // 5 and then 3 shows +8.
        canvasGroup->alpha = 1;
        currentAmount += amount;
    } else {
        currentAmount = amount;
        Fade(*canvasGroup, 1, 0.2F).InRealTime();
        rectTransform->SetAnchoredPosition({0, -15});
        TweenAnchoredPosition(*rectTransform, kAxisY, 0, 0.2F).SetEase(Ease::InSine).InRealTime();
    }
    amountText->Format("+{}", currentAmount);
    disappearTimer = kLinger;
    // The fade-out killed above no longer resets this, and OnFrame would never hide the popup
    // again.
    hiding = false;
}

void ResourceIncreasePopup::OnFrame() {
    if (disappearTimer > 0) disappearTimer -= Time::UnscaledDelta();
    // Without the hiding check, each frame of the fade-out would start another one.
    if (disappearTimer > 0 || hiding || canvasGroup->alpha == 0) return;
    hiding = true;
    Fade(*canvasGroup, 0, 0.3F).InRealTime().OnComplete([this] { hiding = false; });
}

}  // namespace game
