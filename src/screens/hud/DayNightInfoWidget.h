/*
 * Declares the HUD component that keeps the parts of the clock together with the little it has to
 * remember between frames. The pointers to rects, texts, images and groups start as null and must
 * be set before a method uses them. The private fields carry the circle's tween and the last
 * minute and counter values from one call to the next.
 */
#pragma once

#include "app/Prelude.h"
#include "engine/ui/UiFwd.h"

namespace game {

/// The clock. It also starts the first counted day of a first game, and clears the island of enemies at dawn.
class DayNightInfoWidget : public Component {
public:
    static constexpr Color kDaySky = Color::Hex(0xD2F0FF);
    static constexpr float kBackgroundDayY = -40;
    // Lies 35 units from the day position of -40.
    static constexpr float kBackgroundNightY = -75;

    RectTransform* rectTransform = nullptr;
    RectTransform* dayRectPosition = nullptr;
    RectTransform* nightRectPosition = nullptr;
    RectTransform* dayNightInfoBackground = nullptr;
    Text* dayText = nullptr;
    Text* timeText = nullptr;
    RectTransform* daynightCircleRect = nullptr;
    Image* indicatorImage = nullptr;
    RectTransform* sunRectTransform = nullptr;
    RectTransform* skullRectTransform = nullptr;
    CanvasGroup* skullCanvasGroup = nullptr;
    CanvasGroup* sunCanvasGroup = nullptr;
    CanvasGroup* dayNightTutorialInfoCanvasGroup = nullptr;
    RectTransform* dayNightTutorialInfoRect = nullptr;
    CanvasGroup* harvestHintTutorialInfoCanvasGroup = nullptr;
    RectTransform* harvestHintTutorialInfoRect = nullptr;
    Button* debugButton = nullptr;

    void ProcessTime(float hours);

    void OnCreate() override;
    void OnFrame() override;

private:
    void Bind();
    void SetVisibility();
    void ShowTutorialPopups();
    void OnDusk();
    void MoveToNightPlace();
    void OnDawn();
    void EndCurrentDayNightState() const;
    void SetCounter(bool night);
    // Const, unlike SetCounter: it can read the counter's fields but not change them.
    void WriteCounter() const;

    Tween circleRotationTween;
    // No count of minutes can be -1, so the first real value differs from it.
    int shownMinutes = -1;
    bool counterShowsNight = false;
    int counterNumber = 1;
};

}  // namespace game
