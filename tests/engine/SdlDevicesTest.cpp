/*
 * Feeds SDL a virtual gamepad and hand-made finger events and checks what comes out of Input. Each
 * change is made on the SDL side first; Frame() then lets SdlDevices poll it and steps the
 * harness, after which the test reads controls and events.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/platform/SdlDevices.h"
#include "engine/platform/Window.h"
#include "support/Harness.h"

namespace engine {
namespace {
using enum Control;

class SdlDevicesTest : public testing::Test {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");  // this window never has the focus
        std::string problem;
        window = Window::Open("Test", {400, 200}, problem, Window::Mode::Offscreen);
        ASSERT_TRUE(window) << problem;
        devices.emplace(*window);
        Frame();
    }
    // Polling comes before the step so that what SDL reports is visible in Input when Frame()
    // returns.
    void Frame() {
        devices->Poll();
        game.Step();
    }

    game::Harness game{{.bootGame = false}};
    std::unique_ptr<Window> window;
    std::optional<SdlDevices> devices;
};

TEST_F(SdlDevicesTest, AGamepadIsPluggedInPlayedAndPulledOut) {
    const Input& input = Use<Input>();
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    Frame();
    ASSERT_TRUE(input.GamepadConnected());
    // SDL finds a joystick by instance ID only once it is opened, so this relies on the frame
    // above, in which the devices took up the new pad.
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    Frame();  // SDL takes an axis's first reading for its rest

    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
    // SDL's stick axis grows downwards, so its minimum is a full push up and reads as +1.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    Frame();
    EXPECT_TRUE(input.IsDown(PadSouth));
    EXPECT_NEAR(input.Value(PadLeftStick).y, 1, 0.01F);
    EXPECT_EQ(input.LastDevice(), Device::Gamepad);

    // A trigger presses past the half and lets go only well before it.
    for (const auto& [pull, down] :
         {std::pair{0.1F, false}, {0.45F, false}, {0.6F, true}, {0.45F, true}, {0.2F, false}, {1.F, true}}) {
        // Spreads a pull of 0 to 1 over the signed axis: 0.6 becomes 0.2 * 32767, or 6553.
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT,
                                   Sint16((2 * pull - 1) * SDL_JOYSTICK_AXIS_MAX));
        Frame();
        EXPECT_EQ(input.IsDown(PadRightTrigger), down) << pull;
    }

    SDL_JoystickDetachVirtual(index);
    Frame();
    // The button and trigger were still held when the pad went, so unplugging itself has to clear
    // them.
    for (const Control control : {PadSouth, PadLeftStick, PadRightTrigger}) EXPECT_EQ(input.Value(control), Vec2(0));
}

TEST_F(SdlDevicesTest, AFingerArrivesOnceInPixelsFromTheBottomLeft) {
    using enum DeviceEvent::Kind;
    for (const auto& [type, kind] :
         {std::pair{SDL_FINGERDOWN, TouchDown}, {SDL_FINGERMOTION, TouchMoved}, {SDL_FINGERUP, TouchUp}}) {
        SDL_Event event{.tfinger = {.type = type, .fingerId = 3, .x = 0.25F, .y = 0.25F}};
        SDL_PushEvent(&event);
        Frame();
        const auto events = Use<Input>().Events();
        ASSERT_EQ(events.size(), 1);
        EXPECT_EQ(events[0].kind, kind);
        EXPECT_EQ(events[0].finger, 3);
        // SDL gives fractions of the window from the top left: 0.25 * 400 is 100, and (1 - 0.25) *
        // 200 is 150.
        EXPECT_EQ(events[0].value, Vec2(100, 150));
    }
    EXPECT_EQ(Use<Input>().LastDevice(), Device::Touch);
}

}  // namespace
}  // namespace engine
