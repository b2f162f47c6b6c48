#pragma once

#include "engine/ui/Selectable.h"
#include "support/Harness.h"

namespace game::playtest {

/// Everything the bot does, as events of one device. "Keyboard" has the mouse beside it.
class Hands {
public:
    Hands(Harness& harness, Device used);

    /// Holds the movement controls that way; zero lets go.
    void Steer(Vec3 direction);
    void HoldCollect(bool held);
    /// Presses the action's button; by touch, taps the control that stands for it.
    void Submit(const Component& control) { Act(Control::KeySpace, Control::PadSouth, *control.gameObject); }
    void Cancel(const Component& control) { Act(Control::KeyEscape, Control::PadEast, *control.gameObject); }
    void NextTab(const Component& tab) { Act(Control::KeyE, Control::PadRightShoulder, *tab.gameObject); }
    void OpenSkills() { Act(Control::KeyTab, Control::PadNorth, *Harness::Root().Find("SkillsButton")); }
    /// Clicks or taps the control; a gamepad only walks the selection to it. False when there is no way.
    bool PointAt(const Selectable& control);
    /// PointAt, and on a gamepad a press as well.
    void Press(const Selectable& control);

    const Device device;

private:
    void Act(Control key, Control padButton, const GameObject& touchControl);
    void SetButton(Control button, bool down);
    void SetFinger(int finger, bool down, Vec2 pixels);

    Harness& game;
    std::array<bool, size_t(Control::Count)> buttons{};
    std::array<bool, 3> fingers{};
};

}  // namespace game::playtest
