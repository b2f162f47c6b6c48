/*
 * Shows the health of one node at a time and animates each hit on it. Setup links bar and node in
 * both directions and subscribes to the node's damage, OnLateFrame keeps the bar over the node,
 * and AnimateHide ends the use after a delay. FadeAway undoes this in two stages: the subscription
 * goes before the fade, the links after it.
 */
#include "screens/worldwidgets/ResourceHealthInfo.h"

#include "app/run/Helper.h"
#include "screens/hud/HudKit.h"
#include "world/resources/WoodResourceBehaviour.h"

namespace game {
namespace {

// Scales of the marker on the ground.
constexpr float kTreeHighlight = 40;
// Used for every node that is not wood.
constexpr float kRockHighlight = 60;

// The casts keep the fraction: 3 of 4 gives 0.75, where integer division would give 0.
float HealthRatio(const ResourceBehaviour& node) { return float(node.CurrentHealth) / float(node.MaxHealth); }

}  // namespace

void ResourceHealthInfo::Setup(ResourceBehaviour* resource) {
    resource->healthInfo = this;
    attachedToResource = resource;
    highlighter->SetPosition(resource->Position() + kUp * 0.1F);
    highlighter->SetLocalScale(dynamic_cast<WoodResourceBehaviour*>(resource) ? kTreeHighlight : kRockHighlight);
    hiding = false;
    TweenFade(*canvasGroup, 1, 0.1F).SetEase(Ease::OutBack);
    // Both bars jump to the new node's health, with no slide from the last one.
    for (Image* bar : {progressImage, progressGhostImage}) {
        KillTweens(bar);  // still heading for the last node's health
        bar->fillAmount = HealthRatio(*resource);
    }
    WriteHealth();
    resource->OnDamageTaken.Subscribe(this, &ResourceHealthInfo::OnDamageTaken);
}

void ResourceHealthInfo::OnLateFrame() {
    if (!attachedToResource) return;
    const Vec2 point = Helper::ConvertWorldPositionToCanvasAnchorPosition(attachedToResource->GetResourceInfoOffset());
    // The height is measured from the middle of the screen, so the top is at half its height. With
    // a height of 1080 and a margin of 80, the bar goes no higher than 460.
    healthInfoRectTransform->SetAnchoredPosition({point.x, std::min(point.y, Canvas::ScreenSize().y / 2 - topMargin)});
}

void ResourceHealthInfo::WriteHealth() const {
    healthInfoText->Format("{}/{}", attachedToResource->CurrentHealth, attachedToResource->MaxHealth);
}

// Uses the node without a check, which holds because FadeAway unsubscribes before it clears the
// link.
void ResourceHealthInfo::OnDamageTaken(int damageAmount) {
    WriteHealth();
    const float ratio = HealthRatio(*attachedToResource);
    TweenFill(*progressImage, ratio, 0.2F).SetEase(Ease::OutSine);
    // The main bar arrives after 0.2 seconds, but the ghost waits 0.45 and arrives at 0.7, so the
    // health just lost stays visible between them.
    TweenFill(*progressGhostImage, ratio, 0.25F).SetEase(Ease::OutSine).SetDelay(0.45F);
    // A quick second hit punches from the normal size, not from wherever the last punch had got
    // to.
    ResetScale(*healthInfoRectTransform->gameObject);
    PunchScale(*healthInfoRectTransform->gameObject, kOne * 0.42F, 0.2F, 2, 1);
    damageText->SetNumber(damageAmount);
    damageText->color = attachedToResource->criticalHit ? App::Database->red : App::Database->white;
    AnimateDamageText();
}

void ResourceHealthInfo::AnimateDamageText() const {
    constexpr float kLife = 0.6F;
    constexpr float kThird = kLife / 3;
    GameObject& number = *damageTextRect->gameObject;
    damageTextCanvasGroup->alpha = 1;
    ResetScale(number, 0.75F);
    number.SetLocalRotation(kNoRotation);
    damageTextRect->SetAnchoredPosition({0, 0});

    // One number serves as both the sideways distance and the tilt in degrees, so the two vary
    // together.
    const auto drift = float(Random::Range(-5, 5));
    const auto height = float(Random::Range(22, 26));
    TweenAnchoredPosition(*damageTextRect, {drift, height}, kLife).SetEase(Ease::Linear);
    TweenLocalRotation(number, {0, 0, drift}, kLife).SetEase(Ease::InSine);
    TweenScale(number, 1, 0.8F * kThird).SetEase(Ease::OutBack);
    // Waits until 0.4 seconds, well after the growth ends at 0.16, so the two scale tweens do not
    // overlap. The fade covers the last 0.3 of the 0.6 seconds.
    TweenScale(number, 0.8F, kThird).SetEase(Ease::InSine).SetDelay(2 * kThird);
    Refade(*damageTextCanvasGroup, 0, kLife / 2).SetDelay(kLife / 2);
}

void ResourceHealthInfo::AnimateHide(float delay) {
    // A repeated call is ignored until the hide has finished, even if it asks for a shorter delay.
    if (hiding) return;
    hiding = true;
    Async::DelayScaledTime(this, delay, [this] { FadeAway(); });
}

void ResourceHealthInfo::FadeAway() {
    if (attachedToResource) attachedToResource->OnDamageTaken.Unsubscribe(this);
    // The node stays attached during the fade, so OnLateFrame goes on following it until the bar
    // is transparent.
    Refade(*canvasGroup, 0, 0.15F).OnComplete([this] {
        if (attachedToResource) attachedToResource->healthInfo = nullptr;
        attachedToResource = nullptr;
        hiding = false;
        Deactivate();
    });
}

}  // namespace game
