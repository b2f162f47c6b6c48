/*
 * Drains SDL's event queue before each frame and turns the events the game uses into DeviceEvents
 * for Input. Tables map SDL's codes to controls, and codes outside them are dropped. Positions
 * leave here in pixels with y pointing up, whereas SDL counts y from the top. Stick and trigger
 * state is kept between events, because SDL reports one axis at a time. Input and Screen are
 * reached through the running engine, but the folder and language functions at the end need
 * neither.
 */
#include "engine/platform/SdlDevices.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"

namespace engine {
namespace {

using enum DeviceEvent::Kind;
using enum Control;

// A trigger is a button, with some slack so that it does not chatter.
constexpr float kTriggerPress = 0.5F;
constexpr float kTriggerRelease = 0.35F;

struct Mapping {
    int code;
    Control control;
};

// By position, so that the movement keys lie together on every layout.
constexpr Mapping kKeys[] = {{SDL_SCANCODE_W, KeyW},
                             {SDL_SCANCODE_A, KeyA},
                             {SDL_SCANCODE_S, KeyS},
                             {SDL_SCANCODE_D, KeyD},
                             {SDL_SCANCODE_UP, KeyUp},
                             {SDL_SCANCODE_DOWN, KeyDown},
                             {SDL_SCANCODE_LEFT, KeyLeft},
                             {SDL_SCANCODE_RIGHT, KeyRight},
                             {SDL_SCANCODE_SPACE, KeySpace},
                             {SDL_SCANCODE_RETURN, KeyEnter},
                             {SDL_SCANCODE_KP_ENTER, KeyEnter},
                             {SDL_SCANCODE_ESCAPE, KeyEscape},
                             {SDL_SCANCODE_AC_BACK, KeyEscape},
                             {SDL_SCANCODE_TAB, KeyTab},
                             {SDL_SCANCODE_P, KeyP},
                             {SDL_SCANCODE_R, KeyR},
                             {SDL_SCANCODE_F, KeyF},
                             {SDL_SCANCODE_Q, KeyQ},
                             {SDL_SCANCODE_E, KeyE}};
constexpr Mapping kMouseButtons[] = {{SDL_BUTTON_LEFT, MouseLeft}, {SDL_BUTTON_RIGHT, MouseRight}};
constexpr Mapping kPadButtons[] = {{SDL_CONTROLLER_BUTTON_A, PadSouth},
                                   {SDL_CONTROLLER_BUTTON_B, PadEast},
                                   {SDL_CONTROLLER_BUTTON_X, PadWest},
                                   {SDL_CONTROLLER_BUTTON_Y, PadNorth},
                                   {SDL_CONTROLLER_BUTTON_START, PadStart},
                                   {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadLeftShoulder},
                                   {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadRightShoulder},
                                   {SDL_CONTROLLER_BUTTON_RIGHTSTICK, PadRightStickPress},
                                   {SDL_CONTROLLER_BUTTON_DPAD_UP, PadUp},
                                   {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadDown},
                                   {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadLeft},
                                   {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadRight}};

void Push(const DeviceEvent& event) { Use<Input>().Push(event); }

// A code without a mapping is ignored. Two codes may share a control, as both Enter keys do, and
// each then sends its own down and up.
void PushButton(std::span<const Mapping> mappings, int code, bool down) {
    const auto found = std::ranges::find(mappings, code, &Mapping::code);
    if (found != mappings.end()) Push({down ? ButtonDown : ButtonUp, found->control});
}

// SDL gives a finger's place as fractions of the window from the top left. On a 1280 by 720
// screen, (0.25, 0.25) becomes (320, 540) from the bottom left.
void PushTouch(DeviceEvent::Kind kind, const SDL_TouchFingerEvent& touch) {
    Push({.kind = kind, .value = Vec2{touch.x, 1 - touch.y} * Use<Screen>().size, .finger = int(touch.fingerId)});
}

// Takes ownership of a string that SDL allocated. The path copies it before it is freed, and a
// null one gives the fallback.
std::filesystem::path TakePath(char* path, const std::filesystem::path& fallback) {
    std::filesystem::path result = path ? path : fallback;
    SDL_free(path);
    return result;
}

}  // namespace

SdlDevices::SdlDevices(const Window& shown) : window(shown) {
    // A touch is a touch: it must not come a second time as a click.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Nor may a click come a second time as a touch.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log::Warning("No gamepads: {}", SDL_GetError());
    SDL_StopTextInput();
    // Set directly, so that the size is right before the first Poll, which reports only
    // differences.
    Use<Screen>().size = window.Size();
}

SdlDevices::~SdlDevices() { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER); }

void SdlDevices::Poll() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) Translate(event);
    // Compares the sizes themselves instead of relying on a window event, so a change of pixel
    // density is noticed too. The event is pushed again at each Poll until Screen::size has caught
    // up.
    if (window.Size() != Use<Screen>().size) Push({.kind = Resized, .value = window.Size()});
}

// With no event to fill in, SDL leaves the one that woke it in the queue for the next Poll. The
// time is cut to whole milliseconds: 0.0166 seconds waits 16, and less than 0.001 does not wait.
void SdlDevices::Rest(float seconds) { SDL_WaitEventTimeout(nullptr, int(seconds * 1000)); }

void SdlDevices::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: Push({Quit}); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // The system repeats a key that is held down; only the first press counts.
            if (event.key.repeat == 0) PushButton(kKeys, event.key.keysym.scancode, event.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEMOTION: MoveMouse(event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The position goes first, so that the button event finds the pointer where the click
            // happened.
            MoveMouse(event.button.x, event.button.y);
            PushButton(kMouseButtons, event.button.button, event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_FINGERDOWN: PushTouch(TouchDown, event.tfinger); break;
        case SDL_FINGERMOTION: PushTouch(TouchMoved, event.tfinger); break;
        case SDL_FINGERUP: PushTouch(TouchUp, event.tfinger); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            PushButton(kPadButtons, event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION:
            MoveAxis(event.caxis.axis, float(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // Here `which` is a device index, but on removal it is an instance id, hence the
            // lookup there. A pad that SDL cannot open is not reported.
            if (SDL_GameControllerOpen(event.cdevice.which)) Push({.kind = Connected, .device = Device::Gamepad});
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
            // All pads share this state. A stick value left over would return with the next event
            // of its other axis, and a trigger left as held would swallow the next press.
            sticks[0] = sticks[1] = {0, 0};
            triggers[0] = triggers[1] = false;
            Push({.kind = Disconnected, .device = Device::Gamepad});
            break;
        case SDL_APP_WILLENTERBACKGROUND: Push({Background}); break;
        case SDL_APP_DIDENTERFOREGROUND: Push({Foreground}); break;
        case SDL_WINDOWEVENT:
            // Minimising a desktop window counts as a mobile app's move to the background.
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) Push({Background});
            if (event.window.event == SDL_WINDOWEVENT_RESTORED) Push({Foreground});
            break;
        default: break;
    }
}

void SdlDevices::MoveMouse(int x, int y) const {
    // SDL gives window units from the top left. At a density of 2 and a drawable height of 1440,
    // (100, 50) becomes (200, 100) in pixels and is sent as (200, 1340).
    const Vec2 pixels = Vec2{x, y} * window.PixelDensity();
    Push({.kind = MouseMoved, .value = {pixels.x, window.Size().y - pixels.y}});
}

// The axes come in the order left x, left y, right x, right y, left trigger, right trigger.
void SdlDevices::MoveAxis(int axis, float value) {
    if (axis < SDL_CONTROLLER_AXIS_TRIGGERLEFT) {
        // Halving the axis picks the stick and the remainder picks x or y. Axis 3 is the right
        // stick's y, and 0.5 there is stored as -0.5, since SDL's y points down. The event carries
        // both components, the other one as last reported.
        Vec2& stick = sticks[axis / 2];
        stick[axis % 2] = axis % 2 == 0 ? value : -value;
        Push({StickMoved, axis / 2 == 0 ? PadLeftStick : PadRightStick, stick});
        return;
    }
    const bool left = axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT;
    bool& held = triggers[left ? 0 : 1];
    // The threshold depends on the present state. Readings of 0.4, 0.6, 0.4 and 0.3 give up,
    // pressed, still held and released, so only the second and the last push an event.
    const bool down = value > (held ? kTriggerRelease : kTriggerPress);
    if (std::exchange(held, down) != down)
        Push({down ? ButtonDown : ButtonUp, left ? PadLeftTrigger : PadRightTrigger});
}

std::filesystem::path PreferenceFolder(const std::string& gameName) {
    return TakePath(SDL_GetPrefPath("", gameName.c_str()), {});
}

std::filesystem::path ExecutableFolder() { return TakePath(SDL_GetBasePath(), "."); }

std::string SystemLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string language = "en";
    // The list is in order of preference, so the first entry decides: "de" with "AT" gives
    // "de-AT", and "de" alone stays "de". Without a list the answer is "en".
    if (locales && locales->language) {
        language = locales->country ? fmt::format("{}-{}", locales->language, locales->country) : locales->language;
    }
    // The list and its strings are one allocation, so this must come after the strings have been
    // copied.
    SDL_free(locales);
    return language;
}

}  // namespace engine
