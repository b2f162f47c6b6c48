/*
 * Switches one heart between full and empty, either at once or through tweens. IsFull flips as
 * soon as a change begins, not when its animation ends, so callers can rely on it in
 * mid-animation. Each change first ends the tweens still running, which would otherwise go on
 * writing over the new look.
 */
#include "screens/hud/HealthPointWidget.h"

#include "screens/hud/HudKit.h"

namespace game {
namespace {

constexpr Color kEmptyGrey{0.5F, 0.5F, 0.5F, 1};
constexpr float kPulseSeconds = 0.4F;  // each way

}  // namespace

void HealthPointWidget::SetFull() {
    KillAnimations();
    IsFull = true;
    heart->gameObject->SetLocalScale(1);
    heart->color = kWhite;
    background->color = kBlack;
}

void HealthPointWidget::SetEmpty() {
    KillAnimations();
    IsFull = false;
    heart->color.a = 0;
    background->color = kEmptyGrey;
}

void HealthPointWidget::HealUp() {
    SetFull();
    appearEffect->SetActive(true);
}

void HealthPointWidget::PlayerRemoveHealthAnimation() {
    // A heart that is already empty ignores the call, so a whole row can be told to lose health
    // without replaying the effect.
    if (!IsFull) return;
    IsFull = false;
    KillAnimations();
    TweenScale(*heart->gameObject, 1.3F, 0.15F).SetEase(Ease::OutSine);
    Fade(*heart, 0, 0.2F);
    TweenColor(*background, kEmptyGrey, 0.2F).SetEase(Ease::InSine);
    shatterEffect->SetActive(true);
}

void HealthPointWidget::PlayDamagePulseAnimation() {
    if (!IsFull || PlayingPulse) return;
    KillAnimations();
    // Set after KillAnimations, which clears it. Two yoyo loops of 0.4 s lead out and back, so the
    // pulse lasts 0.8 s.
    PlayingPulse = true;
    TweenColor(*heart, {1, 0.2F, 0.2F, 1}, kPulseSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(2, LoopKind::Yoyo)
        .OnComplete([this] { PlayingPulse = false; });
    TweenScale(*heart->gameObject, 1.1F, kPulseSeconds).SetEase(Ease::InOutSine).SetLoops(2, LoopKind::Yoyo);
}

void HealthPointWidget::KillAnimations() {
    KillTweens(heart);
    KillTweens(heart->gameObject);
    KillTweens(background);
    // Cleared by hand, because a pulse cut short does not get to its OnComplete and would block
    // later pulses.
    PlayingPulse = false;
}

}  // namespace game
