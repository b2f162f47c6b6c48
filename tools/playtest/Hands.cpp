/*
 * Turns the bot's wishes into input events for one device, chosen at construction. Held buttons
 * and fingers are remembered, so only a change of their state is sent and the same wish may be
 * repeated every turn. Single presses go through Act or PointAt, which let the game run for a
 * moment afterwards so that the screen can follow before the caller reads it.
 */
#include "playtest/Hands.h"

#include "engine/platform/Screen.h"
#include "engine/ui/EventSystem.h"

namespace game::playtest {
namespace {

using enum Control;

constexpr int kStickFinger = 1;
constexpr int kCollectFinger = 2;
constexpr float kThumbReach = 100;  // pixels
constexpr float kKeyLean = 0.38F;   // the sine of half of 45 degrees
constexpr float kGlance = 0.1F;     // seconds for a screen to follow a press
constexpr int kMostMoves = 40;

/// The first move of the shortest way from the selection to the control.
std::optional<Move> FirstMove(const Selectable& goal) {
    const auto& events = Use<EventSystem>();
    std::vector<std::pair<const Selectable*, std::optional<Move>>> reached = {{events.Selected(), std::nullopt}};
    for (size_t i = 0; i < reached.size() && reached[i].first; ++i) {
        // A copy, since emplace_back below may relocate the entries.
        const auto [from, first] = reached[i];
        if (from == &goal) return first;
        for (const Move move : {Move::Up, Move::Down, Move::Left, Move::Right}) {
            const Selectable* next = events.Neighbour(*from, move);
            const auto known = [next](const auto& entry) { return entry.first == next; };
            if (next && std::ranges::none_of(reached, known)) reached.emplace_back(next, first.value_or(move));
        }
    }
    return std::nullopt;
}

}  // namespace

Hands::Hands(Harness& harness, Device used) : device(used), game(harness) {
    if (device == Device::Gamepad) game.ConnectGamepad();
}

void Hands::SetButton(Control button, bool down) {
    if (std::exchange(buttons[size_t(button)], down) == down) return;
    game.Push({down ? DeviceEvent::Kind::ButtonDown : DeviceEvent::Kind::ButtonUp, button});
}

void Hands::SetFinger(int finger, bool down, Vec2 pixels) {
    if (std::exchange(fingers[finger], down) == down) return;
    game.Push(
        {.kind = down ? DeviceEvent::Kind::TouchDown : DeviceEvent::Kind::TouchUp, .value = pixels, .finger = finger});
}

void Hands::Steer(Vec3 direction) {
    const Vec2 way = Normalized(Vec2{direction.x, direction.z});
    if (device == Device::Gamepad) {
        game.MoveStick(PadLeftStick, way);
    } else if (device == Device::Touch) {
        const Vec2 thumb = Use<Screen>().size * Vec2{0.25F, 0.35F};
        // The finger has to be down before it can move; while it stays down, only the move below
        // is sent.
        SetFinger(kStickFinger, !IsZero(way), thumb);
        if (!IsZero(way))
            game.Push(
                {.kind = DeviceEvent::Kind::TouchMoved, .value = thumb + way * kThumbReach, .finger = kStickFinger});
    } else {
        // A heading 20 degrees off an axis holds one key; one 30 degrees off holds two, its parts
        // being 0.5 and 0.87.
        SetButton(KeyD, way.x > kKeyLean);
        SetButton(KeyA, way.x < -kKeyLean);
        SetButton(KeyW, way.y > kKeyLean);
        SetButton(KeyS, way.y < -kKeyLean);
    }
}

void Hands::HoldCollect(bool held) {
    if (device == Device::Touch) {
        // Looks the button up only when there is a touch to hold or end.
        if (held || fingers[kCollectFinger])
            SetFinger(kCollectFinger, held, Harness::ScreenPoint(*Harness::Root().Find("CollectButton")));
    } else {
        SetButton(device == Device::Gamepad ? PadSouth : KeySpace, held);
    }
}

void Hands::Act(Control key, Control padButton, const GameObject& touchControl) {
    if (device == Device::Touch) {
        game.Tap(touchControl);
    } else {
        game.Press(device == Device::Gamepad ? padButton : key);
    }
    game.Run(kGlance);
}

bool Hands::PointAt(const Selectable& control) {
    if (device == Device::Touch) game.Tap(*control.gameObject);
    if (device == Device::Keyboard) game.Click(*control.gameObject);
    for (int moves = 0; device == Device::Gamepad && !control.IsSelected(); ++moves) {
        // Asked afresh after each press, so the walk follows where the selection really went.
        const auto move = FirstMove(control);
        if (!move || moves == kMostMoves) return false;
        // The order here must match that of the values of Move.
        game.Press(std::array{PadUp, PadDown, PadLeft, PadRight}[size_t(*move)]);
    }
    game.Run(kGlance);
    return true;
}

void Hands::Press(const Selectable& control) {
    if (PointAt(control) && device == Device::Gamepad) Submit(control);
}

}  // namespace game::playtest
