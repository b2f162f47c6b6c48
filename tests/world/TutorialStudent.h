/*
 * Turns simple intentions such as confirm, go back, collect or walk into raw input for one chosen
 * device. Walk is the core: it asks for a heading every tenth of a second, passes it to Steer and
 * lets the game run until the goal is met or time is up. Evade supplies a heading for fights. The
 * harness is held by reference and must outlive the student.
 */
#pragma once

#include "combat/enemies/EnemyBehaviour.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/player/PlayerBehaviour.h"
#include "engine/core/Scenes.h"
#include "screens/hud/HudKit.h"
#include "support/Harness.h"

namespace game {

/// Plays with one device and nothing else: it looks at the game, and only ever answers with input.
class TutorialStudent {
public:
    TutorialStudent(Harness& harness, Device used) : game(harness), device(used) {
        if (device == Device::Gamepad) game.ConnectGamepad();
    }

    /// Presses a button that the submit action also stands for.
    void Confirm(const Component& button) {
        // Touch needs the button itself; the other devices send the submit control, which acts on
        // whatever is selected.
        if (device == Device::Touch) return game.Tap(*button.gameObject);
        game.Press(SubmitControl());
    }
    void Back(const Component& closeButton) {
        if (device == Device::Touch) return game.Tap(*closeButton.gameObject);
        game.Press(device == Device::Gamepad ? Control::PadEast : Control::KeyEscape);
    }
    void HoldCollect(float seconds) {
        // Looked up for every device, so the button must exist even when a key is held. Both touch
        // events use this one point, even if the button moves meanwhile.
        const Vec2 button = Harness::ScreenPoint(*Harness::Root().Find("CollectButton"));
        device == Device::Touch ? Touch(DeviceEvent::Kind::TouchDown, button) : game.Hold(SubmitControl());
        game.Run(seconds);
        device == Device::Touch ? Touch(DeviceEvent::Kind::TouchUp, button) : game.Release(SubmitControl());
        game.Step();
    }

    /// Holds the movement controls that way; zero lets go of them.
    void Steer(Vec3 direction) {
        const Vec2 way = Normalized(Vec2{direction.x, direction.z});
        if (device == Device::Gamepad) {
            game.MoveStick(Control::PadLeftStick, way);
        } else if (device == Device::Touch) {
            constexpr Vec2 kThumb{300, 200};
            const bool touching = !IsZero(way);
            // Down and up are sent only when the thumb's state changes; a steady push sends moves
            // alone.
            if (touching != std::exchange(thumbDown, touching)) {
                Touch(touching ? DeviceEvent::Kind::TouchDown : DeviceEvent::Kind::TouchUp, kThumb);
            }
            if (touching) Touch(DeviceEvent::Kind::TouchMoved, kThumb + way * 100.F);
        } else {
            for (const auto& [key, amount] : {std::pair{Control::KeyD, way.x},
                                              {Control::KeyA, -way.x},
                                              {Control::KeyW, way.y},
                                              {Control::KeyS, -way.y}}) {
                // Gives eight directions: (0.6, 0.8) holds D and W, while (0.96, 0.28) holds D
                // only. Keys below the threshold are released, so an old direction does not
                // linger.
                amount > 0.38F ? game.Hold(key) : game.Release(key);
            }
        }
    }

    /// Heads wherever `heading` says until `done`, stepping aside when something is in the way.
    bool Walk(const Function<Vec3()>& heading, const Function<bool()>& done, float longest = 30) {
        constexpr float kStride = 0.1F;  // seconds
        int sidestep = 0;
        for (int stride = 0; float(stride) * kStride < longest && !done(); ++stride) {
            const Vec3 from = Here();
            const Vec3 way = heading();
            // Counts down on every stride. After being set to 5 it gives five strides turned by 80
            // degrees, then at least four straight ones before the walker can count as stuck
            // again.
            Steer(sidestep-- > 0 ? Yaw(80) * way : way);
            game.Run(kStride);
            // A zero heading means standing still on purpose, so it is not taken for being stuck.
            if (!IsZero(way) && sidestep < -3 && Distance(from, Here()) < 0.08F) sidestep = 5;
        }
        Steer(kZero);
        game.Step();
        return done();
    }
    bool WalkTo(Vec3 goal, float within) {
        return Walk([goal] { return goal - Here(); }, [=] { return Length(Flat(goal - Here())) < within; });
    }

    /// Circles the camp, away from whatever comes close.
    static Vec3 Evade() {
        Vec3 away = kZero;
        for (const EnemyBehaviour* enemy : Game::Current()->enemyManager->aliveEnemies) {
            const float distance = Distance(enemy->Position(), Here());
            // Nearer enemies push harder: one at distance 1 counts 1, one at distance 2 counts
            // half.
            if (distance < 4) away += Direction(enemy->Position(), Here()) / distance;
        }
        if (IsZero(away)) return kZero;
        const Vec3 round = Yaw(90) * Normalized(Flat(Here()));
        // Circles in whichever sense leads away from the threat. The last term pulls back to the
        // centre and grows with distance: 10 units out it is 0.8, as strong as the circling.
        return Normalized(away) + round * (Dot(round, away) < 0 ? -0.8F : 0.8F) - Flat(Here()) * 0.08F;
    }
    static Vec3 Here() { return Game::Current()->playerBehaviour->Position(); }

private:
    Control SubmitControl() const { return device == Device::Gamepad ? Control::PadSouth : Control::KeySpace; }
    void Touch(DeviceEvent::Kind kind, Vec2 pixels) { game.Push({.kind = kind, .value = pixels}); }

    Harness& game;
    Device device;
    bool thumbDown = false;
};

}  // namespace game
