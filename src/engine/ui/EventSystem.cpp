// The event system's pointers. Its selection is in Selection.cpp.
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// Calls every running pointer handler on the object, in component order; a null target does
// nothing. Running is checked just before the call, so a handler that an earlier one disabled is
// passed over.
template <class Call>
void Send(const GameObject* target, Call call) {
    // By index: a handler may add components.
    for (size_t i = 0; target && i < target->Components().size(); ++i) {
        auto* handler = dynamic_cast<PointerHandler*>(target->Components()[i].get());
        if (handler && handler->Running()) call(*handler);
    }
}

// Whether the rectangle itself stops a pointer, children aside: its graphic blocks, or at least
// one running handler takes this kind of pointer.
bool Catches(const RectTransform& rect, Vec2 point, bool touch) {
    bool solid = rect.parts.graphic && rect.parts.graphic->blocksPointer;
    // A cheap way out for plain decoration, before the components are searched.
    if (!solid && rect.parts.pointerHandlers == 0) return false;
    float margin = 0;
    Send(rect.gameObject, [&](const PointerHandler& handler) {
        solid |= handler.TakesPointer(touch);
        // The widest margin counts, even from a handler that does not take the pointer itself.
        margin = std::max(margin, handler.hitMargin);
    });
    const Vec3 scale = rect.gameObject->WorldScale();
    // A rectangle scaled flat covers no area, and its transform cannot be inverted for the test
    // below.
    if (!solid || scale.x * scale.y == 0) return false;
    // Tested in the rectangle's own space, so rotation and scale are accounted for and the margin
    // is in local units.
    return rect.LocalBounds().Grown(margin).Contains(Vec2(rect.gameObject->InverseTransformPoint({point, 0})));
}

// Searches depth first, last child first and children before their parent, which is the reverse of
// drawing order, so the first hit is the one seen on top. An object without a rectangle cannot be
// hit, but its children are still searched.
GameObject* Topmost(GameObject& object, const Canvas& canvas, Vec2 point, bool touch) {
    const RectTransform* rect = RectTransform::Of(object);
    if (rect) {
        const CanvasGroup* group = rect->parts.group;
        // A canvas nested in this one is drawn separately, so its tree is not searched as part of
        // this one.
        if (rect->parts.canvas && rect->parts.canvas != &canvas) return nullptr;
        // The group rules out its whole subtree, not just its own rectangle.
        if (group && (group->alpha <= 0 || !group->blocksPointer)) return nullptr;
    }
    const auto& children = object.Children();
    for (size_t i = children.size(); i-- > 0;) {
        if (!children[i]->ActiveSelf()) continue;
        if (GameObject* hit = Topmost(*children[i], canvas, point, touch)) return hit;
    }
    return rect && Catches(*rect, point, touch) ? &object : nullptr;
}

PointerEvent EventAt(Vec2 pixels, bool touch) { return {Canvas::ScreenToCanvas(pixels), touch}; }

std::optional<Move> MoveOf(Control button) {
    using enum Control;
    if (button == KeyW || button == KeyUp || button == PadUp) return Move::Up;
    if (button == KeyS || button == KeyDown || button == PadDown) return Move::Down;
    if (button == KeyA || button == KeyLeft || button == PadLeft) return Move::Left;
    if (button == KeyD || button == KeyRight || button == PadRight) return Move::Right;
    return {};
}

std::optional<Move> MoveOf(Vec2 stick) {
    constexpr float kThreshold = 0.5F;
    if (Length(stick) < kThreshold) return {};
    // The longer axis decides: (0.6, 0.3) is Right. On an exact diagonal the vertical one wins, so
    // (0.5, 0.5) is Up.
    if (std::abs(stick.x) > std::abs(stick.y)) return stick.x > 0 ? Move::Right : Move::Left;
    return stick.y > 0 ? Move::Up : Move::Down;
}

constexpr float kFirstRepeat = 0.45F;  // seconds that a direction is held before it repeats
constexpr float kNextRepeat = 0.14F;

}  // namespace

EventSystem::EventSystem() {
    mouse.pixels = Use<Input>().MousePosition();
    RunAt(Stage::Interface, [this] { Process(); });
}

GameObject* EventSystem::HitTest(Vec2 pixels, bool touch) const {
    const auto& canvases = Use<Canvases>().InDrawOrder();
    // Backwards, the last drawn comes first. World canvases are at the front of the list, so the
    // first one met ends the search.
    for (size_t i = canvases.size(); i-- > 0 && canvases[i]->space == Canvas::Space::Screen;) {
        const Canvas& canvas = *canvases[i];
        if (GameObject* hit = Topmost(*canvas.gameObject, canvas, Canvas::ScreenToCanvas(pixels), touch)) return hit;
    }
    return nullptr;
}

bool EventSystem::IsPointerOverUi() const {
    return HitTest(mouse.pixels) ||
           std::ranges::any_of(fingers, [this](const Pointer& finger) { return HitTest(finger.pixels, true); });
}

// Runs once in the interface stage, and the order matters: a selection owed to a scope is given
// back first, so that this frame's keys start from it; then come the events, the repeats of held
// directions, and last the mouse's hover, which needs one hit test however often the mouse moved.
void EventSystem::Process() {
    // The request is dropped if something has been selected in the meantime.
    if (std::exchange(restoreSelection, false) && !selected && !scopes.empty()) Select(scopes.back()->remembered);
    const Input& input = Use<Input>();
    for (const DeviceEvent& event : input.Events()) Handle(event);
    Repeat();

    // With keys, gamepad or touch in use, a resting mouse must not keep a control highlighted.
    if (input.LastDevice() != Device::Mouse) {
        Hover(mouse, nullptr);
    } else if (targetsChanged) {
        Hover(mouse, HitTest(mouse.pixels));
    }
    targetsChanged = false;
}

void EventSystem::Handle(const DeviceEvent& event) {
    using Kind = DeviceEvent::Kind;
    const auto finger = std::ranges::find(fingers, event.finger, &Pointer::finger);
    const bool known = finger != fingers.end();
    switch (event.kind) {
        case Kind::MouseMoved: MovePointer(mouse, event.value); break;
        case Kind::ButtonDown:
            if (event.control == Control::MouseLeft) {
                Press(mouse);
            } else if (const auto move = MoveOf(event.control)) {
                // The press itself steps at once; the longer first delay keeps a short tap from
                // stepping twice.
                repeatIn = kFirstRepeat;
                Step(*move);
            } else if (event.control == Control::KeySpace || event.control == Control::KeyEnter ||
                       event.control == Control::PadSouth) {
                Submit();
            }
            break;
        case Kind::ButtonUp:
            if (event.control == Control::MouseLeft) Release(mouse, true);
            break;
        case Kind::TouchDown:
            // A second report of a finger that is already down would add it twice.
            if (known) break;
            fingers.push_back({event.finger, true, event.value});
            Press(fingers.back());
            break;
        case Kind::TouchMoved:
            if (known) MovePointer(*finger, event.value);
            break;
        case Kind::TouchUp:
            if (!known) break;
            // The place of lifting decides whether this is a click, so it is stored before Release
            // tests it.
            finger->pixels = event.value;
            Release(*finger, true);
            fingers.erase(finger);
            break;
        case Kind::Background:  // the releases will never be reported
            // Handlers are told that the press ended, but an interrupted press does not count as a
            // click.
            Release(mouse, false);
            for (Pointer& each : fingers) Release(each, false);
            fingers.clear();
            break;
        // Done at once rather than in the layout stage, so that later events of this frame are
        // tested against the new canvas size.
        case Kind::Resized: Use<Canvases>().FollowScreen(); break;
        default: break;
    }
}

// Steps again while a direction is held. The stick is read here because it sends no button event:
// a new direction steps at once, while buttons made their first step in Handle. Held without a
// break, steps come at 0, about 0.45 and about 0.59 seconds, and so on every 0.14.
void EventSystem::Repeat() {
    const Input& input = Use<Input>();
    std::optional<Move> held = MoveOf(input.Value(Control::PadLeftStick));
    // The old direction is replaced even when the stick returns to rest, so pushing the same way
    // again counts as new.
    if (std::exchange(stickMove, held) != held && held) {
        repeatIn = kFirstRepeat;
        Step(*held);
        return;
    }
    if (!selected) return;
    // Buttons are looked at only when the stick gives no direction; the first one down in the
    // enum's order wins.
    for (int button = 0; !held && button < int(Control::PadLeftStick); ++button) {
        if (input.IsDown(Control(button))) held = MoveOf(Control(button));
    }
    if (!held) return;
    // Unscaled time, so menus keep repeating while the game is paused or slowed.
    repeatIn -= Time::UnscaledDelta();
    if (repeatIn > 0) return;
    repeatIn = kNextRepeat;
    Step(*held);
}

void EventSystem::Hover(Pointer& pointer, GameObject* target) {
    if (pointer.hovered == target) return;
    // The new target is stored before any handler runs, so one that asks about or changes the
    // hover meets the new state. Exit comes before enter.
    Send(std::exchange(pointer.hovered, target), [](PointerHandler& handler) { handler.OnPointerExit(); });
    Send(target, [](PointerHandler& handler) { handler.OnPointerEnter(); });
}

void EventSystem::MovePointer(Pointer& pointer, Vec2 pixels) {
    pointer.pixels = pixels;
    if (!pointer.touch) targetsChanged = true;
    // Drags go to the object that was pressed, even after the pointer has left it.
    Send(pointer.pressed, [&](PointerHandler& handler) { handler.OnPointerDrag(EventAt(pixels, pointer.touch)); });
}

void EventSystem::Press(Pointer& pointer) {
    GameObject* target = HitTest(pointer.pixels, pointer.touch);
    // A second finger must not take over the stick, or let go of a button that the first still holds.
    if (!target || std::ranges::any_of(fingers, [&](const Pointer& other) { return other.pressed == target; })) return;
    Hover(pointer, target);
    // Set before the handlers run, so that one disabled by its own press is found by Forget and
    // still gets its release.
    pointer.pressed = target;
    Send(target, [&](PointerHandler& handler) { handler.OnPointerDown(EventAt(pointer.pixels, pointer.touch)); });
}

// Ends a press. The click follows the release, and only if the object pressed is still the topmost
// one under the pointer, so sliding off before letting go cancels it.
void EventSystem::Release(Pointer& pointer, bool click) {
    // Cleared first, so a handler that is disabled during its release is not released a second
    // time by Forget.
    const GameObject* target = std::exchange(pointer.pressed, nullptr);
    // Tested before OnPointerUp, whose handlers may move or hide what lies here.
    click = click && target && HitTest(pointer.pixels, pointer.touch) == target;
    Send(target, [](PointerHandler& handler) { handler.OnPointerUp(); });
    if (click) Send(target, [](PointerHandler& handler) { handler.OnPointerClick(); });
    // A lifted finger is nowhere, whereas the mouse goes on hovering.
    if (pointer.touch) Hover(pointer, nullptr);
}

// Lets go of a handler that is leaving, so that it does not stay pressed or hovered. The object's
// handler count must already leave this one out: at zero the pointers drop the object, otherwise
// they keep it for the handlers that remain.
void EventSystem::Forget(PointerHandler& handler) {
    // Something else may now lie under a mouse that has not moved.
    targetsChanged = true;
    const bool last = handler.Rect().parts.pointerHandlers == 0;
    const auto letGo = [&](Pointer& pointer) {
        if (pointer.pressed == handler.gameObject) {
            if (last) pointer.pressed = nullptr;
            // Called directly, since Send would pass over a handler that is no longer running.
            handler.OnPointerUp();
        }
        if (pointer.hovered == handler.gameObject) {
            if (last) pointer.hovered = nullptr;
            handler.OnPointerExit();
        }
    };
    letGo(mouse);
    for (Pointer& finger : fingers) letGo(finger);
}

}  // namespace engine
