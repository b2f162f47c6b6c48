/*
 * Feeds the game random input from a seeded stream until a given amount of game time has passed.
 * Each step may fidget with movement, meddle with buttons and clicks or disturb the devices and
 * the window, and then advances the game by a varied frame. The restless flag, which flips at
 * random, sets the odds of the last two. All choices draw from one stream, so adding or moving a
 * draw changes what a seed plays.
 */
#include "playtest/Monkey.h"

#include "app/frame/App.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Selectable.h"

namespace game::playtest {
namespace {

using enum DeviceEvent::Kind;

class Monkey {
public:
    Monkey(Harness& harness, uint64_t seed) : game(harness), random(~seed) {}

    /// Returns the seconds that passed.
    float Step() {
        if (OneIn(6)) Fidget();
        // A paused game is meddled with as often as a restless one, which gives it a chance to
        // leave its menu soon.
        if (OneIn(restless || App::Paused() ? 12 : 1200)) Meddle();
        if (OneIn(restless ? 300 : 6000)) Disturb();
        // Calm spells let runs get somewhere; restless ones rattle the screens.
        if (OneIn(restless ? 400 : 12'000)) restless = !restless;
        // Now and then a hitch of up to 3 seconds; otherwise half to one and a half frames.
        const float seconds = OneIn(2000) ? random.Range(0.1F, 3.F) : Harness::kFrame * random.Range(0.5F, 1.5F);
        game.Step(seconds);
        if (Engine::Current().QuitRequested() || OneIn(100'000)) game.Restart();
        return seconds;
    }

private:
    // Counts on Range leaving out its upper bound, as the index in AnyPoint does too.
    bool OneIn(int odds) { return random.Range(0, odds) == 0; }
    Vec2 AnyStick() { return OneIn(3) ? Vec2{0, 0} : Vec2{random.Range(-1.F, 1.F), random.Range(-1.F, 1.F)}; }

    Vec2 AnyPoint() {
        // Reaches 5% past each edge: on a width of 1280, from -64 to 1344.
        if (OneIn(3)) return Use<Screen>().size * Vec2{random.Range(-0.05F, 1.05F), random.Range(-0.05F, 1.05F)};
        const auto controls = Harness::Root().GetAllInChildren<PointerHandler>();
        if (controls.empty()) return {0, 0};
        return Harness::ScreenPoint(*controls[random.Range(0, int(controls.size()))]->gameObject);
    }

    /// Walking and aiming, and letting go of whatever is held.
    void Fidget() {
        // Draws from the same range as Meddle's buttons, so those it left down can be let go here
        // too.
        game.Release(Control(random.Range(0, int(Control::PadLeftStick))));
        if (OneIn(4)) game.Hold(Control(random.Range(0, int(Control::KeySpace))));
        // Harvesting needs a standstill.
        if (OneIn(15)) StandStill();
        if (OneIn(8)) game.MoveStick(OneIn(2) ? Control::PadLeftStick : Control::PadRightStick, AnyStick());
        if (OneIn(8))
            game.Push({.kind = OneIn(2) ? MouseMoved : TouchMoved, .value = AnyPoint(), .finger = random.Range(0, 3)});
        if (OneIn(4)) game.Push({.kind = TouchUp, .value = AnyPoint(), .finger = random.Range(0, 3)});
    }

    void StandStill() {
        for (int key = 0; key < int(Control::KeySpace); ++key) game.Release(Control(key));
        game.MoveStick(Control::PadLeftStick, {0, 0});
    }

    /// Any button, a click or a touch; most are let go at once.
    void Meddle() {
        const int choice = random.Range(0, 3);
        const bool brief = !OneIn(4);
        if (choice == 0) {
            const DeviceEvent touch{.kind = TouchDown, .value = AnyPoint(), .finger = random.Range(0, 3)};
            game.Push(touch);
            // Repeats the finger and point of the press, since new draws could lift another
            // finger.
            if (brief) game.Push({.kind = TouchUp, .value = touch.value, .finger = touch.finger});
            return;
        }
        const Control button = choice == 1 ? Control::MouseLeft : Control(random.Range(0, int(Control::PadLeftStick)));
        if (choice == 1) game.Push({.kind = MouseMoved, .value = AnyPoint()});
        game.Hold(button);
        if (brief) game.Release(button);
    }

    void Disturb() {
        // All six are built before one is picked, so the draws inside them are made every time.
        const DeviceEvent events[] = {{.kind = Connected, .device = Device::Gamepad},
                                      {.kind = Disconnected, .device = Device(random.Range(0, 4))},
                                      {.kind = Resized, .value = {random.Range(200, 3000), random.Range(400, 1600)}},
                                      {.kind = Resized, .value = {1280, 720}},
                                      {Background},
                                      {Foreground}};
        game.Push(events[random.Range(0, int(std::size(events)))]);
    }

    Harness& game;
    RandomStream random;
    bool restless = true;
};

}  // namespace

void RunMonkey(Harness& game, uint64_t seed, int seconds) {
    Monkey monkey(game, seed);
    // Counts the seconds handed to the game, not real time; the last step may overrun the limit.
    for (double passed = 0; passed < seconds;) passed += monkey.Step();
}

}  // namespace game::playtest
