/*
 * Holds the values of toggles, sliders and dropdowns and keeps their looks in step. Clicks, drags
 * and key moves end in the same setters that game code calls: SetOn and the two SetValue methods.
 * A setter stores the value and updates the visuals before it raises the event, so a listener
 * finds the control already up to date, and an unchanged value raises nothing.
 */
#include "engine/ui/Controls.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
constexpr float kSliderSteps = 10;  // key presses from one end to the other
}  // namespace

void Toggle::SetOn(bool value) {
    if (on == value) return;
    // Stored before the others are switched off. Their nested SetOn(false) skips the group branch,
    // and their events come before this one.
    on = value;
    if (checkmark) checkmark->SetActive(on);
    if (on && group) {
        for (Toggle* other : group->gameObject->GetAllInChildren<Toggle>(Search::IncludeInactive)) {
            if (other != this && other->group == group) other->SetOn(false);
        }
    }
    OnValueChanged.Raise(value);
}

void Toggle::Flip() {
    // In a group this asks for true even when the toggle is on, which SetOn then ignores.
    if (Usable()) SetOn(group || !on);
}

void Slider::SetValue(float wanted) {
    // NaN would pass through the clamp and differ from any old value, so the event would be raised
    // on each call.
    if (std::isnan(wanted)) wanted = minValue;
    const float old = std::exchange(value, std::clamp(wholeNumbers ? std::round(wanted) : wanted, minValue, maxValue));
    // Done even for an unchanged value, since the range may have changed.
    Show();
    if (value != old) OnValueChanged.Raise(value);
}

void Slider::Show() {
    const float fraction = maxValue > minValue ? Clamp01((value - minValue) / (maxValue - minValue)) : 0;
    if (fillImage) fillImage->fillAmount = fraction;
    if (handle) handle->SetAnchors({fraction, 0.5F}, {fraction, 0.5F});
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void Slider::OnPointerDown(const PointerEvent& pointer) {
    Selectable::OnPointerDown(pointer);
    OnPointerDrag(pointer);
}

void Slider::OnPointerDrag(const PointerEvent& pointer) {
    // The handle is anchored within its parent, so that parent is the track. On one from -200 to
    // 200, a pointer at 100 gives 0.75 of the range.
    const Bounds2 track = (handle ? *handle->ParentRect() : Rect()).WorldBounds();
    if (!Usable() || track.Size().x <= 0) return;
    SetValue(Lerp(minValue, maxValue, (pointer.position.x - track.min.x) / track.Size().x));
}

void Slider::OnMove(Move move) {
    if (move == Move::Up || move == Move::Down || !Usable()) {
        Selectable::OnMove(move);
        return;
    }
    const float step = wholeNumbers ? 1 : (maxValue - minValue) / kSliderSteps;
    SetValue(value + (move == Move::Right ? step : -step));
}

Tween TweenSliderValue(Slider& slider, float to, float seconds) {
    return TweenValue(
        &slider, [&slider] { return slider.Value(); }, [&slider](float value) { slider.SetValue(value); }, to, seconds);
}

void Dropdown::AddOption(std::string label, Button& item) {
    const int index = int(options.size());
    // The value starts at 0, so the first option added fills the caption without an event.
    if (caption && index == value) caption->SetText(label);
    options.push_back({std::move(label), &item});
    item.OnClick.Subscribe(this, [this, index] {
        // The list closes first, because a scope on it would keep the selection from the dropdown.
        // The event comes last, when both are settled.
        HideList();
        Select();
        SetValue(index);
    });
}

void Dropdown::SetValue(int index) {
    if (index == value || index < 0 || index >= int(options.size())) return;
    value = index;
    if (caption) caption->SetText(options[index].label);
    OnValueChanged.Raise(index);
}

void Dropdown::ShowList() {
    if (!Usable() || options.empty()) return;
    list->SetActive(true);
    // The index is in range: it starts at 0, the list is not empty, and SetValue refuses others.
    options[value].item->Select();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    if (list) HideList();
}

}  // namespace engine
