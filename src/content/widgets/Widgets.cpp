/*
 * Builds the basic widgets that the controls and prompts are put together from. The builders come
 * down to Node, which adds a child object and places its rectangle; NodeWith then adds the
 * component that draws or lays out. Themed pieces such as Panel, Bar and Heading call a plainer
 * builder and then set colours on what it returns. The references returned are to live components,
 * so callers go on adjusting them in the same way.
 */
#include "content/widgets/Widgets.h"

#include "engine/render/ModelViewer.h"

namespace game::content::ui {
namespace {

constexpr Color kShadow = Color::Hex(0x03050C, 0.55F);

// The rectangle is placed before T is added, so a component that reads its size finds it ready.
template <class T, class... Args>
T& NodeWith(Parent parent, std::string name, const Place& place, Args&&... args) {
    return Node(parent, std::move(name), place).gameObject->Add<T>(std::forward<Args>(args)...);
}

// Returns the image it was given, so it can wrap a Box call in one expression.
Image& Rimmed(Image& image, Color rim, float width) {
    image.outlineColor = rim;
    image.outlineWidth = width;
    return image;
}

LinearLayout& Line(Parent parent, std::string name, const Place& place, LinearLayout::Flow flow, float spacing,
                   Vec2 alignment) {
    auto& line = NodeWith<LinearLayout>(parent, std::move(name), place, flow, spacing);
    line.alignment = alignment;
    return line;
}

}  // namespace

Canvas& ScreenCanvas(Parent parent, std::string name, int order) {
    return NodeWith<Canvas>(parent, std::move(name), Centered(Canvas::ScreenSize()), Canvas::Space::Screen, order);
}

Canvas& WorldCanvas(Parent parent, std::string name, float scale) {
    auto& canvas = NodeWith<Canvas>(parent, std::move(name), Sized(100, 100), Canvas::Space::World);
    // The canvas is 100 units square before scaling, so a scale of 0.01 makes it one world unit
    // across.
    canvas.gameObject->SetLocalScale(scale);
    return canvas;
}

RectTransform& Shape(Parent object, const Place& place) {
    RectTransform* rect = RectTransform::Of(object.object);
    // An object that already has a rectangle keeps it and is only placed anew, so this also suits
    // objects made elsewhere.
    if (!rect) rect = &object->Add<RectTransform>();
    rect->Place(place);
    return *rect;
}

RectTransform& Node(Parent parent, std::string name, const Place& place) {
    return Shape(parent->AddChild(std::move(name)), place);
}

CanvasGroup& Group(Parent parent, std::string name, const Place& place, float alpha) {
    return NodeWith<CanvasGroup>(parent, std::move(name), place, alpha);
}

LinearLayout& Row(Parent parent, const Place& place, float spacing, Vec2 alignment) {
    return Line(parent, "Row", place, LinearLayout::Flow::Row, spacing, alignment);
}

LinearLayout& Column(Parent parent, const Place& place, float spacing, Vec2 alignment) {
    return Line(parent, "Column", place, LinearLayout::Flow::Column, spacing, alignment);
}

GridLayout& Grid(Parent parent, const Place& place, int columns, Vec2 cell, Vec2 spacing) {
    return NodeWith<GridLayout>(parent, "Grid", place, columns, cell, spacing);
}

Image& Box(Parent parent, const Place& place, Color color, float radius) {
    auto& box = NodeWith<Image>(parent, "Box", place);
    box.color = color;
    box.cornerRadius = radius;
    return box;
}

Image& Backdrop(Parent parent, float opacity) {
    // Reaching 2 units past the parent on each side avoids a bright seam along its edges.
    Image& backdrop = Box(parent, Fill(-2), kNight.WithAlpha(opacity));
    // Stops presses from reaching what lies behind the backdrop.
    backdrop.blocksPointer = true;
    return backdrop;
}

Image& Panel(Parent parent, const Place& place) {
    Image& panel = Rimmed(Box(parent, place, Lerp(kNavy, kSlate, 0.35F), kPanelRadius), kSteel, 3);
    panel.gradient = kWhite.Scaled(0.72F);
    panel.shadowColor = kShadow;
    panel.shadowOffset = {0, -10};
    panel.shadowSoftness = 30;
    return panel;
}

Image& Card(Parent parent, const Place& place) {
    Image& card = Rimmed(Box(parent, place, kSlate, kControlRadius), Lerp(kSlate, kSteel, 0.6F), 2);
    card.gradient = kWhite.Scaled(0.86F);
    return card;
}

Image& Well(Parent parent, const Place& place) { return Box(parent, place, kNight.WithAlpha(0.65F), kControlRadius); }

Image& Chip(Parent parent, const Place& place) {
    return Rimmed(Box(parent, place, kNight.WithAlpha(0.72F), Image::kRound), kSteel.WithAlpha(0.75F), 2);
}

Image& Frame(Parent parent, const Place& place, Color color, float width, float radius) {
    Image& frame = Box(parent, place, color, radius);
    frame.ring = width;
    return frame;
}

Image& Glow(Parent parent, const Place& place, Color color) {
    Image& glow = Icon(parent, "glow", place, color);
    // Lets the glow stretch to its place, such as the 620 by 560 that GameTitle asks for.
    glow.preserveAspect = false;
    return glow;
}

Image& Divider(Parent parent, const Place& place) { return Box(parent, place, kSteel.WithAlpha(0.6F)); }

const Sprite* IconNamed(std::string_view name) {
    const Sprite* sprite = Assets<Sprite>::Find(name);
    // A misspelt name is logged and gives null rather than stopping the game. An empty name is no
    // error: SparkBurst makes its icons without one and sets the sprite itself.
    if (!sprite && !name.empty()) Log::Error("There is no icon named {}", name);
    return sprite;
}

Image& Icon(Parent parent, std::string_view name, const Place& place, Color color) {
    auto& icon = NodeWith<Image>(parent, "Icon", place);
    icon.sprite = IconNamed(name);
    icon.spriteOnly = true;
    icon.color = color;
    return icon;
}

ModelPicture& Model(Parent parent, ModelViewer& viewer, const Place& place) {
    auto& picture = NodeWith<ModelPicture>(parent, "Model", place);
    // Only a pointer is kept, so the viewer must outlive the picture.
    picture.viewer = &viewer;
    return picture;
}

// Shows the text as it stands, with no lookup by key; Label is the one for translated text.
Text& Value(Parent parent, std::string_view text, const Place& place, float size, Vec2 alignment, Color color) {
    auto& value = NodeWith<Text>(parent, "Text", place);
    value.fontSize = size;
    value.alignment = alignment;
    value.color = color;
    value.SetText(text);
    return value;
}

Text& Label(Parent parent, std::string_view key, const Place& place, float size, Vec2 alignment, Color color) {
    Text& label = Value(parent, "", place, size, alignment, color);
    // Without a key the text stays blank for the game to fill in, which is what Dress counts on
    // for a button with an empty key.
    if (!key.empty()) label.SetKey(key);
    return label;
}

Text& Paragraph(Parent parent, std::string_view key, const Place& place, float size, Vec2 alignment, Color color) {
    Text& paragraph = Label(parent, key, place, size, alignment, color);
    paragraph.wrap = true;
    return paragraph;
}

Text& Heading(Parent parent, std::string_view key, const Place& place, float size, Vec2 alignment) {
    Text& heading = Label(parent, key, place, size, alignment);
    heading.gradient = Color::Hex(0xFFDDA6);
    heading.shadowColor = kShadow;
    return heading;
}

// Changes the given text in place and returns it, so it can wrap a Value call.
Text& Outlined(Text& text) {
    text.outlineWidth = 0.09F;
    text.outlineColor = kNight;
    text.shadowColor = kShadow;
    return text;
}

RectTransform& GameTitle(Parent parent, Vec2 anchor, Vec2 offset, float scale) {
    RectTransform& title = Node(parent, "Title", Around(anchor, offset, {1100, 420}));
    // The title is placed by its centre, so scaling leaves its middle where it was: at 0.5 the
    // 1100 by 420 block covers 550 by 210.
    title.gameObject->SetLocalScale(scale);
    Glow(title, Centered({620, 560}, {0, 70}), kEmber.WithAlpha(0.4F));
    Icon(title, "emblem", At(kTop, {0, 10}, {270, 270}));
    Text& name = Outlined(Value(title, "EMBERWAKE", BottomBand(0, 180), 164, kCenter, Color::Hex(0xFFF3D1)));
    name.gradient = Color::Hex(0xFF9E38);
    // Replaces the width and colour that Outlined has just set, so these lines must follow it. The
    // shadow from Outlined stays.
    name.outlineWidth = 0.055F;
    name.outlineColor = Color::Hex(0x2A1206);
    return title;
}

// Returns the fill and not the track, since the fill is what a slider drives. The track is its
// parent, which is how Meter reaches it.
Image& Bar(Parent parent, const Place& place, Color color) {
    Image& track = Rimmed(Box(parent, place, kNight.WithAlpha(0.85F), Image::kRound), kSlate, 2);
    // The margin of 3 leaves a dark edge of track around a full bar.
    Image& fill = Box(track, Fill(3), color, Image::kRound);
    fill.fill = Image::Fill::FromLeft;
    fill.gradient = kWhite.Scaled(0.8F);
    return fill;
}

Image& RadialBar(Parent parent, const Place& place, Color color, float width) {
    // The track's ring is 6 wider than the fill's, and the fill lies 3 further in. For a width of
    // 10 the track is 16, with 3 showing on each side of the fill.
    Image& track = Frame(parent, place, kNight.WithAlpha(0.75F), width + 6, Image::kRound);
    Image& fill = Frame(track, Fill(3), color, width, Image::kRound);
    fill.fill = Image::Fill::Clockwise;
    return fill;
}

Text& Counter(Parent parent, std::string_view icon, const Place& place) {
    // In a place that stretches with its parent, size.y is a difference and not a height: Fill()
    // gives 0 and margins make it negative. The icon and text are then sized as if the chip were
    // 64 high.
    const float height = place.size.y > 0 ? place.size.y : 64;
    Image& chip = Chip(parent, place);
    // At a height of 64 the icon is about 69 across, so it stands out slightly beyond the chip. It
    // ends near 63 from the left, just before the text starts at 67.
    Icon(chip, icon, Around(kMidLeft, {height * 0.45F, 0}, Vec2(height * 1.08F)));
    // The caller gets the text alone, starting at "0", and updates the count through it.
    return Value(chip, "0", Inset(height * 1.05F, 0, height * 0.3F, 0), height * 0.6F);
}

}  // namespace game::content::ui
