#pragma once

#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;
class Toggle;

/// Of the toggles under this object that name it, one is on at most, and a press cannot turn that one off.
class ToggleGroup : public Component {};

class Toggle : public Selectable {
public:
    /// Active exactly while the toggle is on.
    GameObject* checkmark = nullptr;
    ToggleGroup* group = nullptr;
    Event<bool> OnValueChanged;

    bool IsOn() const { return on; }
    /// Raises the event when the value changes.
    void SetOn(bool value);

    void OnPointerClick() override { Flip(); }
    void OnSubmit() override { Flip(); }

private:
    void Flip();
    bool on = false;
};

/// Horizontal. With `interactable` off it is a plain bar.
class Slider : public Selectable {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    /// Its fill amount shows the value.
    Image* fillImage = nullptr;
    /// Anchored at the value along its parent.
    RectTransform* handle = nullptr;
    Event<float> OnValueChanged;

    float Value() const { return value; }
    /// Clamps, and raises the event when the value changes.
    void SetValue(float wanted);

    bool TakesPointer(bool /*touch*/) const override { return interactable; }
    void OnEnable() override;
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerDrag(const PointerEvent& pointer) override;
    void OnMove(Move move) override;

private:
    void Show();
    float value = 0;
};

/// Names the slider as its target.
Tween TweenSliderValue(Slider& slider, float to, float seconds);

/// A caption that opens a list of choices.
class Dropdown : public Selectable {
public:
    Text* caption = nullptr;
    /// Shown while open; it should carry a SelectionScope.
    GameObject* list = nullptr;
    Event<int> OnValueChanged;

    /// The button, somewhere under `list`, picks this choice.
    void AddOption(std::string label, Button& item);
    int Value() const { return value; }
    /// An index that names no choice is ignored.
    void SetValue(int index);
    void ShowList();
    void HideList() const { list->SetActive(false); }

    void OnPointerClick() override { ShowList(); }
    void OnSubmit() override { ShowList(); }
    void OnDisable() override;

private:
    struct Option {
        std::string label;
        Button* item;
    };
    std::vector<Option> options;
    int value = 0;
};

}  // namespace engine
