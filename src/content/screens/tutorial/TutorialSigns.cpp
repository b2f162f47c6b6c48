#include "content/screens/hud/HudParts.h"
#include "content/screens/tutorial/Tutorial.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "world/tutorial/TutorialMarkers.h"

namespace game::content {
namespace {

using namespace ui;

/// A label over a bobbing arrow, whose tip is `height` canvas units up. Returns the label.
Text& AddSign(TutorialMarker& marker, float height) {
    static const AnimationClip bob = AnimationClip("Bob", 0.9F, Wrap::Loop).Offset("Arrow", {{0, kZero}, {0.45F, {0, -18, 0}}, {0.9F, kZero}});
    marker.canvasGroup = &Group(marker, "Sign", Centered({0, 0}), 0);
    marker.rectTransform = &marker.canvasGroup->Rect();
    marker.popupRectTransform = &Node(marker.canvasGroup, "Popup", Centered({0, 0}, {0, height}));
    Icon(Node(marker.popupRectTransform, "Arrow", Centered({92, 92}, {0, 96})), "hud_pointer", Fill());
    marker.popupRectTransform->gameObject->Add<ClipPlayer>().playOnEnable = &bob;

    LinearLayout& pill = Pill(marker.popupRectTransform, Centered({400, 88}, {0, 192}));
    Frame(pill, Fill(), kAmber, 4, Image::kRound).Rect().ignoreLayout = true;
    return FitWidth(Value(pill, "", Sized(400, 70), 44), 760);
}

/// A ring that pulses on the ground round the sign's foot.
GameObject* AddGroundRing(Parent marker) {
    static const AnimationClip pulse = AnimationClip("Pulse", 0.9F, Wrap::Loop).UniformScale("Ring", {{0, 1}, {0.45F, 1.14F}, {0.9F, 1}});
    GameObject& effect = marker->AddChild("Effect");
    effect.SetActive(false);
    effect.SetLocalScale(1 / kWorldUiScale);
    GameObject& ring = effect.AddChild("Ring");
    ring.Add<Decal>(SpriteShape::SoftDisc, Vec2{4.4F, 4.4F}, kAmber.WithAlpha(0.35F));
    ring.Add<Decal>(SpriteShape::Ring, Vec2{3.4F, 3.4F}, kAmber).thickness = 0.12F;
    effect.Add<ClipPlayer>().playOnEnable = &pulse;
    return &effect;
}

template <class T>
T& AddMarker(GameObject& canvas, std::string name) {
    return Node(canvas, std::move(name), Centered({0, 0})).gameObject->Add<T>();
}

}  // namespace

void AddTutorialSigns(GameObject& worldCanvas) {
    auto& highlight = AddMarker<TutorialResourceHighlight>(worldCanvas, "TutorialResourceHighlight");
    highlight.infoText = &AddSign(highlight, 220);
    highlight.effectTransform = AddGroundRing(highlight);

    auto& collect = AddMarker<CollectResourceTutorialWidget>(worldCanvas, "CollectResourceTutorialWidget");
    collect.infoText = &AddSign(collect, 140);
    collect.effectTransform = AddGroundRing(collect);

    auto& tile = AddMarker<ChunkUnlockTutorialWidget>(worldCanvas, "ChunkUnlockTutorialWidget");
    AddSign(tile, 90).SetKey("TUTORIAL_UNLOCK_THIS_TILE");
}

}  // namespace game::content
