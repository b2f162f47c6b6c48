/*
 * Adds sounds, events and animations to the engine's button. The pointer handlers let the base
 * class act first and then add their own effect. Menu buttons send both hover and selection
 * through SetWidened, while scale buttons answer to the pointer alone. All the hover tweens run in
 * real time.
 */
#include "app/controls/UIButton.h"

#include "app/run/Helper.h"
#include "app/services/AnalyticsManager.h"
#include "app/sound/AudioDB.h"
#include "engine/ui/UiTweens.h"

namespace game {
namespace {

constexpr float kGrowSeconds = 0.08F;
constexpr float kShrinkSeconds = 0.06F;
constexpr float kMenuWidening = 30;
constexpr float kMenuScale = 1.02F;
constexpr float kHoverScale = 1.08F;

void Hover(Tween tween) { tween.SetEase(Ease::OutSine).InRealTime(); }

void ScaleTo(GameObject& object, float scale, float seconds) {
    // The pointer may leave before the growth is done, and without this the growing and the
    // shrinking would both write the scale.
    KillTweens(&object);
    // Only x and y change; the object keeps its own z.
    Hover(TweenScale(object, {scale, scale, object.LocalScale().z}, seconds));
}

}  // namespace

void UIButton::PlayButtonDownAnimation() const {
    // The helper takes a reference here, so an empty buttonRect has to be caught first.
    if (buttonRect) Helper::PlayButtonDownAnimation(*buttonRect);
}

void UIButton::PlayButtonUpAnimation() const { Helper::PlayButtonUpAnimation(buttonRect); }

void UIButton::OnFirstFrame() {
    // Owned by the rectangle, so that a subclass can end its own subscriptions without ending this one.
    OnClick.Subscribe(&Rect(), [this] { AnalyticsManager::instance->OnButtonClick(gameObject->name); });
}

void UIButton::OnPointerDown(const PointerEvent& pointer) {
    Button::OnPointerDown(pointer);
    PlayButtonDownAnimation();
}

void UIButton::OnPointerUp() {
    Button::OnPointerUp();
    PlayButtonUpAnimation();
}

void UIButton::OnPointerExit() {
    Button::OnPointerExit();
    OnMouseExit.Raise();
}

void UIButton::OnSelect() {
    // Muting silences the sound alone; OnSelected is raised either way.
    if (!muteSelectSound) Sounds().buttonSelect.Play2D();
    OnSelected.Raise();
}

void UIButton::OnDeselect() { OnDeselected.Raise(); }

// The width before any widening. SetWidened measures from it and not from the current width, so
// repeated calls do not add up: 200 becomes 230 however often it is widened.
void MenuUIButton::OnCreate() { defaultSizeX = Rect().SizeDelta().x; }

void MenuUIButton::SetWidened(bool widened) {
    // Growing takes 0.08 seconds and shrinking 0.06, for the scale and the width alike.
    const float seconds = widened ? kGrowSeconds : kShrinkSeconds;
    ScaleTo(*gameObject, widened ? kMenuScale : 1, seconds);
    // The height goes in as it stands, so that only the width moves.
    Hover(TweenSizeDelta(Rect(), {defaultSizeX + (widened ? kMenuWidening : 0), Rect().SizeDelta().y}, seconds));
}

void MenuUIButton::OnPointerEnter() {
    UIButton::OnPointerEnter();
    SetWidened(true);
}

void MenuUIButton::OnPointerExit() {
    UIButton::OnPointerExit();
    SetWidened(false);
}

void MenuUIButton::OnSelect() {
    UIButton::OnSelect();
    SetWidened(true);
}

void MenuUIButton::OnDeselect() {
    UIButton::OnDeselect();
    SetWidened(false);
}

void ScaleUIButton::OnPointerEnter() {
    UIButton::OnPointerEnter();
    ScaleTo(*gameObject, kHoverScale, kGrowSeconds);
}

void ScaleUIButton::OnPointerExit() {
    UIButton::OnPointerExit();
    ScaleTo(*gameObject, 1, kShrinkSeconds);
}

void ButtonSounds::OnCreate() {
    button = gameObject->Get<UIButton>();
    if (button) button->OnMouseEnter.Subscribe(this, [] {});
}

}  // namespace game
