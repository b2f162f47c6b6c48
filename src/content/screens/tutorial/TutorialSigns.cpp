#include "app/run/Helper.h"
#include "content/screens/hud/HudParts.h"
#include "content/screens/tutorial/Tutorial.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "world/tutorial/TutorialMarkers.h"

namespace game::content {
namespace {

using namespace ui;

/// Slides a sign's label along its arrow, out from under the counters and buttons at the sides of the screen.
class BetweenHudColumns : public Component {
public:
    explicit BetweenHudColumns(RectTransform& moved) : label(&moved) {}

    void OnLateFrame() override {
        constexpr float kColumnWidth = 250;
        const float halfWidth = label->Size().x / 2;
        const float height = label->AnchoredPosition().y;
        const auto onScreen = [&](float x) {
            return Helper::ConvertWorldPositionToCanvasAnchorPosition(gameObject->TransformPoint({x, height, 0})).x;
        };
        const float middle = onScreen(0);
        const float shownHalfWidth = onScreen(halfWidth) - middle;
        if (shownHalfWidth < 1) return;  // still popping up
        const float room = std::max(Canvas::ScreenSize().x / 2 - kColumnWidth - shownHalfWidth, 0.F);
        const float shift = (std::clamp(middle, -room, room) - middle) / shownHalfWidth;
        label->SetAnchoredPosition({std::clamp(shift, -1.F, 1.F) * halfWidth, height});
    }

private:
    RectTransform* label;
};

/// A label over a bobbing arrow, whose tip is `height` canvas units up. Returns the label.
Text& AddSign(TutorialMarker& marker, float height) {
    static const AnimationClip bob =
        AnimationClip("Bob", 0.9F, Wrap::Loop).Offset("Arrow", {{0, kZero}, {0.45F, {0, -18, 0}}, {0.9F, kZero}});
    marker.canvasGroup = &Group(marker, "Sign", Centered({0, 0}), 0);
    marker.rectTransform = &marker.canvasGroup->Rect();
    marker.popupRectTransform = &Node(marker.canvasGroup, "Popup", Centered({0, 0}, {0, height}));
    Icon(Node(marker.popupRectTransform, "Arrow", Centered({92, 92}, {0, 96})), "hud_pointer", Fill());
    marker.popupRectTransform->gameObject->Add<ClipPlayer>().playOnEnable = &bob;

    LinearLayout& pill = Pill(marker.popupRectTransform, Centered({400, 88}, {0, 192}));
    Frame(pill, Fill(), kAmber, 4, Image::kRound).Rect().ignoreLayout = true;
    marker.popupRectTransform->gameObject->Add<BetweenHudColumns>(pill.Rect());
    return FitWidth(Value(pill, "", Sized(400, 70), 44), 760);
}

/// A ring that pulses on the ground round the sign's foot.
GameObject* AddGroundRing(Parent marker) {
    static const AnimationClip pulse =
        AnimationClip("Pulse", 0.9F, Wrap::Loop).UniformScale("Ring", {{0, 1}, {0.45F, 1.14F}, {0.9F, 1}});
    GameObject& effect = marker->AddChild("Effect");
    effect.SetActive(false);
    effect.SetLocalScale(1 / kWorldUiScale);
    GameObject& ring = effect.AddChild("Ring");
    ring.Add<Decal>(SpriteShape::SoftDisc, Vec2{4.4F, 4.4F}, kAmber.WithAlpha(0.35F));
    ring.Add<Decal>(SpriteShape::Ring, Vec2{3.4F, 3.4F}, kAmber).thickness = 0.12F;
    effect.Add<ClipPlayer>().playOnEnable = &pulse;
    return &effect;
}

/// An arrow on the screen that points the way to a sign which is out of view.
class Wayfinder : public Component {
public:
    Wayfinder(CanvasGroup& shown, const TutorialMarker& followed) : arrow(&shown), marker(&followed) {}

    void OnLateFrame() override {
        arrow->alpha = 0;
        if (marker->canvasGroup->alpha == 0) return;
        const Vec2 point = Helper::ConvertWorldPositionToCanvasAnchorPosition(marker->Position());
        const Vec2 reach = glm::abs(point) / (Canvas::ScreenSize() / 2.F - kInset);
        const float beyond = std::max(reach.x, reach.y);  // 1 on the inset frame
        if (beyond <= 1) return;
        arrow->alpha = marker->canvasGroup->alpha * Clamp01((beyond - 1.15F) * 10);
        arrow->Rect().SetAnchoredPosition(point / beyond);
        arrow->gameObject->SetLocalEuler({0, 0, std::atan2(point.y, point.x) * kToDegrees + 90});
    }
    void OnDisable() override {
        if (arrow) arrow->alpha = 0;
    }

private:
    static constexpr Vec2 kInset{300, 200};  // keeps the arrow clear of the HUD
    Ref<CanvasGroup> arrow;
    const TutorialMarker* marker;
};

template <class T>
T& AddMarker(GameObject& worldCanvas, GameObject& screenCanvas, const std::string& name) {
    T& marker = Node(worldCanvas, name, Centered({0, 0})).gameObject->Add<T>();
    CanvasGroup& arrow = Group(screenCanvas, name + "Arrow", Centered({104, 104}), 0);
    Icon(arrow, "hud_pointer", Fill());
    marker.gameObject->template Add<Wayfinder>(arrow, marker);
    return marker;
}

}  // namespace

void AddTutorialSigns(GameObject& worldCanvas, GameObject& screenCanvas) {
    auto& highlight = AddMarker<TutorialResourceHighlight>(worldCanvas, screenCanvas, "TutorialResourceHighlight");
    highlight.infoText = &AddSign(highlight, 150);
    highlight.effectTransform = AddGroundRing(highlight);

    auto& collect =
        AddMarker<CollectResourceTutorialWidget>(worldCanvas, screenCanvas, "CollectResourceTutorialWidget");
    collect.infoText = &AddSign(collect, 140);
    collect.effectTransform = AddGroundRing(collect);

    auto& tile = AddMarker<ChunkUnlockTutorialWidget>(worldCanvas, screenCanvas, "ChunkUnlockTutorialWidget");
    AddSign(tile, 90).SetKey("TUTORIAL_UNLOCK_THIS_TILE");
}

}  // namespace game::content
