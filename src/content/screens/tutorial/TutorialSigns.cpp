#include "app/run/Helper.h"
#include "content/screens/hud/HudParts.h"
#include "content/screens/tutorial/Tutorial.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "world/tutorial/TutorialMarkers.h"

namespace game::content {
namespace {

using namespace ui;

Vec2 OnCanvas(Vec3 world) { return Helper::ConvertWorldPositionToCanvasAnchorPosition(world); }

/// Slides a sign's label along its arrow, out from under the counters and buttons at the sides of the screen.
class BetweenHudColumns : public Component {
public:
    explicit BetweenHudColumns(RectTransform& moved) : label(&moved) {}

    void OnLateFrame() override {
        constexpr float kColumnWidth = 250;
        const float halfWidth = label->Size().x / 2;
        const float height = label->AnchoredPosition().y;
        const auto onScreen = [&](float x) { return OnCanvas(gameObject->TransformPoint({x, height, 0})).x; };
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

/// The part of the screen that the HUD leaves free, in canvas units from the screen's middle: a frame inside the
/// counters, their gains and the buttons round the sides, with a notch under the clock.
class OpenFrame {
public:
    OpenFrame() {
        const Vec2 half = Canvas::ScreenSize() / 2.F;
        edge = {half.x - kSides, half.y - kTop, half.y - kBottom};
        underClock = half.y - kClockDepth;
    }

    /// How far out the point lies along the line from the screen's middle: 1 where an arrow round it, whichever way
    /// it turns, meets the frame's edge.
    float Reach(Vec2 point) const {
        const float across = std::abs(point.x) / (edge.x - kArrowRoom);
        const float up = point.y / ((point.y > 0 ? edge.y : edge.z) - kArrowRoom);
        const float ceiling = underClock - kArrowRoom;
        const bool towardsClock = point.y > 0 && std::abs(point.x) * ceiling < (kClockHalfWidth + kArrowRoom) * point.y;
        const float reach = std::max(across, std::abs(up));
        return towardsClock ? std::max(reach, point.y / ceiling) : reach;
    }
    /// The top of the frame above that point.
    float Top(float x) const { return std::abs(x) < kClockHalfWidth ? underClock : edge.y; }

private:
    // From the edges of the screen.
    static constexpr float kSides = 236;
    static constexpr float kTop = 160;
    static constexpr float kBottom = 126;
    static constexpr float kClockHalfWidth = 126;
    static constexpr float kClockDepth = 276;
    static constexpr float kArrowRoom = 74;  // half the diagonal of the arrow at the screen's edge

    Vec3 edge;  // right, top and bottom
    float underClock;
};

/// A label over a bobbing arrow, on a board in the panel that faces the camera.
struct Sign {
    RectTransform* board = nullptr;
    CanvasGroup* arrow = nullptr;
    RectTransform* pill = nullptr;
};

/// Keeps a marker's sign in the open frame, wherever the marker's place lies: the sign follows its place along the
/// frame's edge and hangs below it where there is no room above. Out there, an arrow on the screen takes over the
/// sign's own and points the way.
class Wayfinder : public Component {
public:
    Wayfinder(CanvasGroup& shown, const TutorialMarker& followed) : arrow(&shown), marker(&followed) {}

    Sign sign;

    void OnLateFrame() override {
        arrow->alpha = 0;
        if (marker->canvasGroup->alpha == 0) return;
        const Vec2 point = OnCanvas(marker->Position());
        const float beyond = OpenFrame().Reach(point);
        const float handedOver = HandOver(beyond);
        Keep(point, std::max(beyond, 1.F));
        sign.arrow->alpha = 1 - handedOver;
        if (beyond <= 1) return;
        arrow->alpha = marker->canvasGroup->alpha * handedOver;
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
        pointsTheWay = beyond > (pointsTheWay ? 1 : 1.05F);  // as soon as the sign has to leave its place
        handedOver = MoveTowards(handedOver, pointsTheWay ? 1.F : 0.F, Time::Delta() / kSeconds);
        return handedOver;
    }

    /// Moves the board, in the plane of its panel, from `point` to where that meets the frame, and upright above it
    /// however the view leans; and mirrors it about that place, with the label upright again, when the label would
    /// stick out above.
    void Keep(Vec2 point, float beyond) const {
        const GameObject& panel = *marker->popupRectTransform->gameObject;
        const Vec2 panelPoint = OnCanvas(panel.Position());
        const float canvasPerUnit = Length(OnCanvas(panel.TransformPoint(kRight)) - panelPoint);
        if (canvasPerUnit < 1e-3F) return;  // still popping up
        const Vec2 moved = point / beyond - Vec2{panelPoint.x, point.y};
        // Where the label would be over the arrow, before it slides out from under the columns.
        const RectTransform& pill = *sign.pill;
        const Vec2 top = OnCanvas(panel.TransformPoint({0, pill.AnchoredPosition().y + pill.Size().y / 2, 0})) + moved;
        const float halfWidth = pill.Size().x / 2 * canvasPerUnit;
        const OpenFrame frame;
        const bool hang =
            top.y > std::min({frame.Top(top.x - halfWidth), frame.Top(top.x), frame.Top(top.x + halfWidth)});
        const Vec2 shift = moved / canvasPerUnit;
        const float placeHeight = panel.InverseTransformPoint(marker->Position()).y;
        const Vec3 upright{1, hang ? -1.F : 1.F, 1};
        sign.board->gameObject->SetLocalPosition({shift.x, hang ? 2 * placeHeight + shift.y : shift.y, 0});
        sign.board->gameObject->SetLocalScale(upright);
        sign.pill->gameObject->SetLocalScale(upright);
    }

    Ref<CanvasGroup> arrow;
    const TutorialMarker* marker;
    bool pointsTheWay = false;
    float handedOver = 0;
};

/// A marker on the world canvas, and the arrow on the screen that may point the way to it.
template <class T>
T& AddMarker(GameObject& worldCanvas, GameObject& screenCanvas, const std::string& name) {
    T& marker = Node(worldCanvas, name, Centered({0, 0})).gameObject->Add<T>();
    CanvasGroup& arrow = Group(screenCanvas, name + "Arrow", Centered({104, 104}), 0);
    Icon(arrow, "hud_pointer", Fill());
    marker.gameObject->template Add<Wayfinder>(arrow, marker);
    return marker;
}

/// A label over a bobbing arrow, whose tip is `height` canvas units up. Returns the label.
Text& AddSign(TutorialMarker& marker, float height) {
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
    marker.gameObject->Get<Wayfinder>()->sign = {&board, &arrow, &pill.Rect()};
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

}  // namespace

void AddTutorialSigns(GameObject& screenCanvas) {
    // A world canvas in the screen canvas is drawn in its place there, so the signs read over the icons and prompts
    // of the world's widgets.
    GameObject& worldCanvas = *WorldCanvas(screenCanvas, "TutorialSigns", kWorldUiScale).gameObject;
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
