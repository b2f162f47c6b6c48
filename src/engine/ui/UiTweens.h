#pragma once

#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

// These name the group or the graphic as their target.
Tween TweenFade(CanvasGroup& group, float alpha, float seconds);
Tween TweenFade(Graphic& graphic, float alpha, float seconds);
Tween TweenColor(Graphic& graphic, Color to, float seconds);
Tween TweenFill(Image& image, float amount, float seconds);

// These name the rectangle's object, as TweenScale and the other transform tweens do.
Tween TweenAnchoredPosition(RectTransform& rect, Vec2 to, float seconds);
Tween TweenAnchoredPosition(RectTransform& rect, Axis axis, float to, float seconds);
Tween TweenSizeDelta(RectTransform& rect, Vec2 to, float seconds);
Tween PunchAnchoredPosition(RectTransform& rect, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);

}  // namespace engine
