/*
 * Builds tweens for interface values by handing them to the general tween functions. Plain fields
 * are passed as they are, while positions and sizes go through the rectangle's getters and
 * setters.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine {

Tween TweenFade(CanvasGroup& group, float alpha, float seconds) {
    return TweenField(&group, group.alpha, alpha, seconds);
}

Tween TweenFade(Graphic& graphic, float alpha, float seconds) {
    return TweenField(&graphic, graphic.color.a, alpha, seconds);
}

Tween TweenColor(Graphic& graphic, Color to, float seconds) { return TweenField(&graphic, graphic.color, to, seconds); }

Tween TweenFill(Image& image, float amount, float seconds) {
    return TweenField(&image, image.fillAmount, amount, seconds);
}

Tween TweenAnchoredPosition(RectTransform& rect, Vec2 to, float seconds) {
    // The functions hold `rect` by reference, so it must stay alive for as long as they may be
    // called.
    return TweenValue(
        rect.gameObject, [&rect] { return rect.AnchoredPosition(); },
        [&rect](Vec2 position) { rect.SetAnchoredPosition(position); }, to, seconds);
}

Tween TweenAnchoredPosition(RectTransform& rect, Axis axis, float to, float seconds) {
    const auto write = [&rect, axis](float value) {
        // Each write reads the position afresh and replaces one coordinate, so a tween of x and
        // another of y can run together without undoing each other.
        Vec2 position = rect.AnchoredPosition();
        position[axis] = value;
        rect.SetAnchoredPosition(position);
    };
    return TweenValue(
        rect.gameObject, [&rect, axis] { return float(rect.AnchoredPosition()[axis]); }, write, to, seconds);
}

Tween TweenSizeDelta(RectTransform& rect, Vec2 to, float seconds) {
    return TweenValue(
        rect.gameObject, [&rect] { return rect.SizeDelta(); }, [&rect](Vec2 size) { rect.SetSizeDelta(size); }, to,
        seconds);
}

Tween PunchAnchoredPosition(RectTransform& rect, Vec2 punch, float seconds, int vibrato, float elasticity) {
    // The punch acts on the object's own position, with nothing along z.
    return PunchPosition(*rect.gameObject, {punch, 0}, seconds, vibrato, elasticity);
}

}  // namespace engine
