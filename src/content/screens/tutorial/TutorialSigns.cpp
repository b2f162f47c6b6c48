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

/// A label over a bobbing arrow, on a board in the panel that faces the camera.
struct Sign {
    RectTransform* board = nullptr;
    CanvasGroup* arrow = nullptr;
    RectTransform* pill = nullptr;
    Text* label = nullptr;
};

/// The sign's arrow has its tip `height` canvas units up.
Sign AddSign(TutorialMarker& marker, float height) {
    static const AnimationClip bob =
        AnimationClip("Bob", 0.9F, Wrap::Loop).Offset("Arrow", {{0, kZero}, {0.45F, {0, -18, 0}}, {0.9F, kZero}});
    marker.canvasGroup = &Group(marker, "Sign", Centered({0, 0}), 0);
    marker.rectTransform = &marker.canvasGroup->Rect();
    marker.popupRectTransform = &Node(marker.canvasGroup, "Popup", Centered({0, 0}, {0, height}));
    RectTransform& board = Node(marker.popupRectTransform, "Board", Centered({0, 0}));
    CanvasGroup& arrow = Group(board, "Arrow", Centered({92, 92}, {0, 96}));
    Icon(arrow, "hud_pointer", Fill());
    board.gameObject->Add<ClipPlayer>().playOnEnable = &bob;

    LinearLayout& pill = Pill(board, Centered({400, 88}, {0, 192}));
    Frame(pill, Fill(), kAmber, 4, Image::kRound).Rect().ignoreLayout = true;
    board.gameObject->Add<BetweenHudColumns>(pill.Rect());
    return {&board, &arrow, &pill.Rect(), &FitWidth(Value(pill, "", Sized(400, 70), 44), 760)};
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

/// The part of the screen that the HUD leaves free, in canvas units from the screen's middle, with room for an
/// arrow on its edge: a frame inside the counters and buttons round the sides, with a notch under the clock.
class OpenFrame {
public:
    OpenFrame() : edge(Canvas::ScreenSize() / 2.F - kInset), underClock(edge.y + kInset.y - kClockDepth) {}

    /// How far out the point lies along the line from the screen's middle: 1 on the frame's edge.
    float Reach(Vec2 point) const {
        const float reach = std::max(std::abs(point.x) / edge.x, std::abs(point.y) / edge.y);
        const bool towardsClock = point.y > 0 && std::abs(point.x) * underClock < kClockHalfWidth * point.y;
        return towardsClock ? std::max(reach, point.y / underClock) : reach;
    }
    /// The top of the frame above that point.
    float Top(float x) const { return std::abs(x) < kClockHalfWidth ? underClock : edge.y; }

private:
    static constexpr Vec2 kInset{310, 200};
    static constexpr float kClockHalfWidth = 200;
    static constexpr float kClockDepth = 350;

    Vec2 edge;
    float underClock;
};

Vec2 OnCanvas(Vec3 world) { return Helper::ConvertWorldPositionToCanvasAnchorPosition(world); }

/// An arrow on the screen that points the way to a sign which is out of view.
///
/// It can also keep a sign, whose place may lie under the HUD, in the open frame: the sign follows its place along
/// the frame's edge, hangs below it where there is no room above, and hands its arrow over to this one further out.
class Wayfinder : public Component {
public:
    Wayfinder(CanvasGroup& shown, const TutorialMarker& followed) : arrow(&shown), marker(&followed) {}

    void KeepInTheOpen(const Sign& sign) { kept = sign; }

    void OnLateFrame() override {
        arrow->alpha = 0;
        if (marker->canvasGroup->alpha == 0) return;
        const Vec2 point = OnCanvas(marker->Position());
        const float beyond = OpenFrame().Reach(point);
        // Of the pointing, the share that this arrow does.
        const float share = kept.board ? HandOver(beyond) : Clamp01((beyond - 1.15F) * 10);
        if (kept.board) Keep(point, std::max(beyond, 1.F), share);
        if (beyond <= 1) return;
        arrow->alpha = marker->canvasGroup->alpha * share;
        arrow->Rect().SetAnchoredPosition(point / beyond);
        arrow->gameObject->SetLocalEuler({0, 0, std::atan2(point.y, point.x) * kToDegrees + 90});
    }
    void OnDisable() override {
        if (arrow) arrow->alpha = 0;
    }

private:
    /// Passes the pointing from the sign's arrow to this one, or back, over a moment: a share of each would show two
    /// faint arrows.
    float HandOver(float beyond) {
        constexpr float kSeconds = 0.2F;
        pointsTheWay = beyond > (pointsTheWay ? 1.15F : 1.25F);
        handedOver = MoveTowards(handedOver, pointsTheWay ? 1.F : 0.F, Time::Delta() / kSeconds);
        return handedOver;
    }

    /// Moves the board, in the plane of its panel, from `point` to where that meets the frame; and mirrors it about
    /// that place, with the label upright again, when the label would stick out above.
    void Keep(Vec2 point, float beyond, float share) {
        const GameObject& panel = *marker->popupRectTransform->gameObject;
        const float canvasPerUnit = Length(OnCanvas(panel.TransformPoint(kRight)) - OnCanvas(panel.Position()));
        if (canvasPerUnit < 1e-3F) return;  // still popping up
        const Vec2 moved = point / beyond - point;
        const RectTransform& pill = *kept.pill;
        const Vec2 labelTop = OnCanvas(panel.TransformPoint(
                                  {pill.AnchoredPosition().x, pill.AnchoredPosition().y + pill.Size().y / 2, 0})) +
                              moved;
        const float halfWidth = pill.Size().x / 2 * canvasPerUnit;
        const OpenFrame frame;
        const bool hang = labelTop.y > std::min({frame.Top(labelTop.x - halfWidth), frame.Top(labelTop.x),
                                                 frame.Top(labelTop.x + halfWidth)});
        const Vec2 shift = moved / canvasPerUnit;
        const float placeHeight = panel.InverseTransformPoint(marker->Position()).y;
        const Vec3 upright{1, hang ? -1.F : 1.F, 1};
        kept.board->gameObject->SetLocalPosition({shift.x, hang ? 2 * placeHeight + shift.y : shift.y, 0});
        kept.board->gameObject->SetLocalScale(upright);
        kept.pill->gameObject->SetLocalScale(upright);
        kept.arrow->alpha = 1 - share;
    }

    Ref<CanvasGroup> arrow;
    const TutorialMarker* marker;
    Sign kept;
    bool pointsTheWay = false;
    float handedOver = 0;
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
    highlight.infoText = AddSign(highlight, 150).label;
    highlight.effectTransform = AddGroundRing(highlight);

    auto& collect =
        AddMarker<CollectResourceTutorialWidget>(worldCanvas, screenCanvas, "CollectResourceTutorialWidget");
    collect.infoText = AddSign(collect, 140).label;
    collect.effectTransform = AddGroundRing(collect);

    auto& tile = AddMarker<ChunkUnlockTutorialWidget>(worldCanvas, screenCanvas, "ChunkUnlockTutorialWidget");
    const Sign sign = AddSign(tile, 90);
    sign.label->SetKey("TUTORIAL_UNLOCK_THIS_TILE");
    tile.gameObject->Get<Wayfinder>()->KeepInTheOpen(sign);  // the rules choose the tile, wherever it lies
}

}  // namespace game::content
