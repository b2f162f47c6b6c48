#pragma once

// The toolkit's classes by name only, for headers.
namespace engine {

class Button;
class Canvas;
class CanvasGroup;
class Dropdown;
class FloatingJoystick;
class Graphic;
class Image;
class RectTransform;
class Selectable;
class Slider;
class Sprite;
class Text;
class Toggle;

}  // namespace engine
