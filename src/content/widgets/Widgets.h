#pragma once

#include <string>
#include <string_view>

#include "content/widgets/Place.h"
#include "content/widgets/Theme.h"
#include "engine/ui/Ui.h"

// The builders that screens are made of. Each adds one child to the parent and returns its main component:
//
//     auto& card = ui::Panel(root, ui::Centered({800, 500}));
//     ui::Heading(card, "PAUSED", ui::TopBand(30, 70, 40));
//     dialog.resume = ui::MainButton(card, "Resume", "RESUME", ui::At(ui::kBottom, {0, 40}, {420, 126}));
//
// Buttons and other controls are in Buttons.h, device prompts in Prompts.h.
namespace game::content::ui {

// Structure.
Canvas& ScreenCanvas(Parent parent, std::string name, int order = kSceneOrder);
/// One canvas unit is `scale` world units.
Canvas& WorldCanvas(Parent parent, std::string name, float scale = 0.01F);
/// An empty rectangle.
RectTransform& Node(Parent parent, std::string name, const Place& place = Fill());
/// Gives the object itself a rectangle: for the root of a template.
RectTransform& Shape(Parent object, const Place& place);
CanvasGroup& Group(Parent parent, std::string name, const Place& place = Fill(), float alpha = 1);
LinearLayout& Row(Parent parent, const Place& place, float spacing = 16, Vec2 alignment = kCenter);
LinearLayout& Column(Parent parent, const Place& place, float spacing = 16, Vec2 alignment = kTop);
GridLayout& Grid(Parent parent, const Place& place, int columns, Vec2 cell, Vec2 spacing = {16, 16});
/// Makes a text, row or column as wide as its content, up to a limit beyond which a text shrinks.
template <class T>
T& FitWidth(T& widget, float widest = 1e6F) {
    widget.gameObject->template Add<SizeFitter>(true, false).largest.x = widest;
    return widget;
}
/// Makes a paragraph, row or column as tall as its content.
template <class T>
T& FitHeight(T& widget, float tallest = 1e6F) {
    widget.gameObject->template Add<SizeFitter>(false, true).largest.y = tallest;
    return widget;
}
/// Lets a child of a row or column take a share of the room that is left.
template <class T>
T& Flexible(T& widget, float share = 1) {
    RectTransform::Of(*widget.gameObject)->flex = share;
    return widget;
}
template <class T>
T& Hidden(T& widget) {
    widget.gameObject->SetActive(false);
    return widget;
}

// Dialogs.
/// Covers the screen and is always open: a HUD layer.
template <class T>
T& Overlay(Parent parent, std::string name) {
    return Node(parent, std::move(name)).gameObject->template Add<T>();
}
/// Covers the screen, starts closed, and keeps the selection to itself while open. Add a Backdrop to stop pointers too.
template <class T>
T& Modal(Parent parent, std::string name) {
    GameObject& root = *Hidden(Node(parent, std::move(name))).gameObject;
    root.Add<SelectionScope>();
    return root.Add<T>();
}
/// Dims whatever lies beneath and keeps pointers from it.
Image& Backdrop(Parent parent, float opacity = 0.78F);

// Surfaces.
/// A flat box; Image::kRound makes a disc or a pill.
Image& Box(Parent parent, const Place& place, Color color, float radius = 0);
/// The raised navy panel, with a rim and a shadow.
Image& Panel(Parent parent, const Place& place);
/// A lighter tile on a panel.
Image& Card(Parent parent, const Place& place);
/// A dark hollow in a panel.
Image& Well(Parent parent, const Place& place);
/// A dark, translucent pill for counters over the world.
Image& Chip(Parent parent, const Place& place);
/// A hollow outline in its own colour.
Image& Frame(Parent parent, const Place& place, Color color, float width = 5, float radius = kControlRadius);
/// A round light that fades out towards the edge of its place.
Image& Glow(Parent parent, const Place& place, Color color);
Image& Divider(Parent parent, const Place& place);
/// A name that is no icon is logged as an error; an empty one leaves the sprite to be set later.
Image& Icon(Parent parent, std::string_view name, const Place& place, Color color = kWhite);
const Sprite* IconNamed(std::string_view name);
/// The live picture of a model viewer.
ModelPicture& Model(Parent parent, ModelViewer& viewer, const Place& place);

// Text. It shrinks to fit its place.
/// One line, by key; it follows the language.
Text& Label(Parent parent, std::string_view key, const Place& place, float size = kBodyText, Vec2 alignment = kCenter,
            Color color = kCream);
/// One line that stands as it is, or that the game fills in.
Text& Value(Parent parent, std::string_view text, const Place& place, float size = kBodyText, Vec2 alignment = kCenter,
            Color color = kCream);
/// Wrapped, by key; an empty key leaves the text to the game.
Text& Paragraph(Parent parent, std::string_view key, const Place& place, float size = kBodyText,
                Vec2 alignment = kCenter, Color color = kCream);
/// Large, warm and shadowed, by key; an empty key leaves the text to the game.
Text& Heading(Parent parent, std::string_view key, const Place& place, float size = kHeadingText,
              Vec2 alignment = kCenter);
/// Adds the dark outline and shadow that keep a text readable over the world.
Text& Outlined(Text& text);
/// The game's emblem and name, drawn for a place of 1100 by 420 and scaled from there.
RectTransform& GameTitle(Parent parent, Vec2 anchor, Vec2 offset, float scale = 1);

// Meters. Each returns the image whose fillAmount shows the value; its parent is the track.
Image& Bar(Parent parent, const Place& place, Color color = kAmber);
Image& RadialBar(Parent parent, const Place& place, Color color = kAmber, float width = 12);

/// An icon and a number on a chip; returns the number.
Text& Counter(Parent parent, std::string_view icon, const Place& place);

/// An inactive effect: each activation throws sparks from the parent's centre, in real time, and switches it off again.
GameObject& Sparks(Parent parent, Color color, float reach = 120, std::string_view icon = "sparkle");

}  // namespace game::content::ui
