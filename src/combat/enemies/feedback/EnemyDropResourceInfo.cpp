/*
 * Plays a short popup of a resource icon, which rises, tilts, grows, and then shrinks and fades
 * before it returns to its pool.
 */
#include "combat/enemies/feedback/EnemyDropResourceInfo.h"

#include "app/frame/Async.h"
#include "engine/ui/Ui.h"

namespace game {
namespace {
constexpr float kLife = 2.5F;
constexpr float kThird = kLife / 3;
constexpr int kWidestDrift = 6;  // both canvas units and degrees
constexpr float kRise = 40;
}  // namespace

void EnemyDropResourceInfo::Setup(const Sprite* resourceSprite) {
    GameObject& icon = *content->gameObject;
    KillTweens(&icon);
    KillTweens(canvasGroup);
    resourceImage->sprite = resourceSprite;
    canvasGroup->alpha = 1;
    icon.SetLocalScale(0.6F);
    icon.SetLocalRotation(kNoRotation);
    content->SetAnchoredPosition({0, 0});

    // One draw serves both: a drift of 4 moves the icon 4 units sideways and turns it 4 degrees.
    const auto drift = float(Random::Range(-kWidestDrift, kWidestDrift));
    TweenAnchoredPosition(*content, {drift, kRise}, kLife).SetEase(Ease::Linear);
    TweenLocalRotation(icon, {0, 0, drift}, kLife).SetEase(Ease::InSine);
    TweenScale(icon, 1, kThird * 0.8F).SetEase(Ease::OutBack);
    // Growth ends at about 0.67 seconds and this starts at about 1.67, so the two scale tweens
    // never overlap. It finishes at 2.5, just as the icon is deactivated.
    TweenScale(icon, 0.4F, kThird).SetEase(Ease::InSine).SetDelay(2 * kThird);
    TweenFade(*canvasGroup, 0, kThird).SetEase(Ease::InSine).SetDelay(2 * kThird);
    Async::DelayScaledTime(this, kLife, [this] { Deactivate(); });
}

}  // namespace game
