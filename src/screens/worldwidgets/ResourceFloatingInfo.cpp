/*
 * Shows a gain at a campfire spot and animates it. Setup claims the spot, starts the animation and
 * a timer of the same length, and the timer frees the spot and deactivates the text.
 */
#include "screens/worldwidgets/ResourceFloatingInfo.h"

#include "screens/hud/HudKit.h"
#include "screens/worldwidgets/ResourceAdditionGroupInfo.h"
#include "world/resources/CampfireBehaviour.h"

namespace game {
namespace {

constexpr float kLife = 1.2F;  // seconds
constexpr Vec3 kFromSpot{0, 2, -1};

}  // namespace

void ResourceFloatingInfo::Setup(int amount, const Sprite* icon) {
    materialImage->sprite = icon;
    amountText->Format("+{}", amount);
    ResourceInfoSpot& spot = Game::Current()->campfire->resourceAdditionGroupInfo->GetValidInfoSpot();
    spot.isEmpty = false;
    gameObject->SetPosition(spot.transform->Position() + kFromSpot);
    Animate();
    // The timer keeps a reference into the list of spots, so that list must not be resized while a
    // text is showing.
    Async::DelayScaledTime(this, kLife, [this, &spot] {
        Deactivate();
        spot.isEmpty = true;
    });
}

void ResourceFloatingInfo::Animate() {
    // A step is 0.4 seconds: the text grows during the first and fades during the second, so it is
    // already transparent for the last 0.4 before the timer ends.
    constexpr float kStep = kLife / 3;
    GameObject& inner = *scalerRectTransform->gameObject;
    canvasGroup->alpha = 1;
    ResetScale(*gameObject, 0.8F);
    KillTweens(&inner);
    inner.SetLocalRotation(kNoRotation);
    TweenLocalRotation(inner, {0, 0, float(Random::Range(-8, 8))}, kLife).SetEase(Ease::InSine);
    TweenPosition(*gameObject, Position() + kUp * 0.3F, kLife);
    TweenScale(*gameObject, 1, kStep).OnComplete([this] {
        TweenFade(*canvasGroup, 0, kStep);
        TweenScale(*gameObject, 0.8F, kStep);
    });
}

}  // namespace game
