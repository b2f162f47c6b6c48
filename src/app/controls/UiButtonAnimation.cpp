/*
 * Colours a button's text and plays its press or release animation as an input action starts or is
 * cancelled. Enabling subscribes to the action, and disabling ends the subscription.
 */
#include "app/controls/UiButtonAnimation.h"

#include "app/frame/App.h"
#include "app/input/InputManager.h"
#include "app/run/Helper.h"
#include "engine/ui/Text.h"

namespace game {

void UiButtonAnimation::OnFirstFrame() { inputActionReference = &InputManager::Instance->submitInputAction; }

void UiButtonAnimation::OnEnable() {
    // Kept apart from inputActionReference, which OnFirstFrame may replace in the meantime:
    // OnDisable has to unsubscribe from the action that was really subscribed to.
    heard = inputActionReference;
    if (!heard) return;
    heard->Started.Subscribe(this, &UiButtonAnimation::OnStarted);
    heard->Canceled.Subscribe(this, &UiButtonAnimation::OnCanceled);
}

void UiButtonAnimation::OnDisable() {
    if (!heard) return;
    heard->Started.Unsubscribe(this);
    heard->Canceled.Unsubscribe(this);
}

void UiButtonAnimation::OnStarted() const {
    buttonText->color = App::Database->yellow;
    Helper::PlayButtonDownAnimation(*rectTransform);
}

void UiButtonAnimation::OnCanceled() const {
    buttonText->color = kWhite;
    Helper::PlayButtonUpAnimation(rectTransform);
}

}  // namespace game
