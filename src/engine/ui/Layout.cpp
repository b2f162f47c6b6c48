/*
 * Sizes rectangles to their content and places the children of rows, columns and grids. Arrange
 * works from the leaves up, because a parent's content size is read from its children's sizes;
 * placing may then resize children, which are arranged again. Enabled layouts and fitters queue
 * themselves with Canvases, which calls Arrange before drawing, while RebuildLayout does the work
 * at once and also for hidden trees. Places are local to the parent, with y pointing up.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

constexpr float kSameSize = 0.01F;

/// A hidden rectangle has no parts entered, but may still be laid out on request.
template <class T>
T* PartOf(const RectTransform& rect, T* entered) {
    // For a running rectangle null already means that it has no such part, so components are
    // searched only on a hidden one.
    return entered || rect.Running() ? entered : rect.gameObject->Get<T>();
}

template <class Visit>
void ForEachItem(const GameObject& parent, Visit visit) {
    for (const GameObject* child : parent.Children()) {
        RectTransform* rect = child->ActiveSelf() ? RectTransform::Of(*child) : nullptr;
        if (rect && !rect->ignoreLayout) visit(*rect);
    }
}

// Tells whether the size really changed, so that callers arrange again only then; differences
// below the tolerance are taken as rounding.
bool Resize(RectTransform& rect, Vec2 size) {
    if (Length(size - rect.Size()) < kSameSize) return false;
    rect.SetSize(size);
    return true;
}

void PutTopLeftAt(const RectTransform& rect, Vec2 corner) {
    const Vec3 old = rect.gameObject->LocalPosition();
    // The position is that of the pivot. A 100 by 40 rectangle with a central pivot and its corner
    // at (0, 0) goes to (50, -20). Depth is kept.
    const Vec3 position{corner + rect.Size() * (rect.Pivot() - Vec2{0, 1}), old.z};
    if (position != old) rect.gameObject->SetLocalPosition(position);
}

Bounds2 RoomOf(const Layout& layout) {
    const Bounds2 bounds = layout.Rect().LocalBounds();
    return {bounds.min + layout.padding, bounds.max - layout.padding};
}

/// Where content of that size begins.
Vec2 TopLeftOf(const Bounds2& room, Vec2 content, Vec2 alignment) {
    // An alignment of (0, 1) is top left. In a room from (0, 0) to (200, 100), content of 50 by 20
    // then begins at (0, 100), and centred content at (75, 60).
    return room.min + (room.Size() - content) * alignment + Vec2{0, content.y};
}

bool Fit(RectTransform& rect, const Layout* layout) {
    const SizeFitter* fitter = PartOf(rect, rect.parts.fitter);
    if (!fitter) return false;
    Vec2 wanted = rect.Size();
    if (layout) {
        wanted = layout->ContentSize();
    } else if (const Graphic* graphic = PartOf(rect, rect.parts.graphic)) {
        // When the width is not fitted, the present width is the limit, so wrapped text reports
        // the height it needs there.
        wanted = graphic->PreferredSize(fitter->width ? fitter->largest.x : rect.Size().x);
    }
    // The upper limit is applied last and wins if the two conflict.
    wanted = glm::min(glm::max(wanted, fitter->smallest), fitter->largest);
    return Resize(rect, {fitter->width ? wanted.x : rect.Size().x, fitter->height ? wanted.y : rect.Size().y});
}

// Also reaches layouts below objects that have none, where Arrange alone would stop.
void ArrangeTree(const GameObject& object) {
    if (RectTransform* rect = RectTransform::Of(object)) Arrange(*rect);
    for (const GameObject* child : object.Children()) {
        if (child->ActiveSelf()) ArrangeTree(*child);
    }
}

}  // namespace

void Arrange(RectTransform& rect) {
    Layout* layout = PartOf(rect, rect.parts.layout);
    if (layout) ForEachItem(*rect.gameObject, Arrange);
    // Fitted before placing, because the children are placed within the resulting size.
    Fit(rect, layout);
    if (!layout) return;
    layout->PlaceChildren();
    // A stretched paragraph only now knows its height.
    if (Fit(rect, layout)) layout->PlaceChildren();
}

void RebuildLayout(RectTransform& rect) {
    RectTransform* top = &rect;
    for (RectTransform* above = rect.ParentRect(); above && PartOf(*above, above->parts.layout);
         above = above->ParentRect()) {
        top = above;
    }
    // The layouts above go first, since they may decide this rectangle's size, which its own
    // subtree then builds on.
    if (top != &rect) Arrange(*top);
    ArrangeTree(*rect.gameObject);
}

void Layout::OnEnable() {
    // Entered first: MarkLayoutDirty ignores a rectangle that has neither a layout nor a fitter.
    Rect().parts.layout = this;
    Use<Canvases>().MarkLayoutDirty(Rect());
}

void SizeFitter::OnEnable() {
    Rect().parts.fitter = this;
    Use<Canvases>().MarkLayoutDirty(Rect());
}

Vec2 LinearLayout::ContentSize() const {
    const int along = flow == Flow::Row ? 0 : 1;
    Vec2 size{0, 0};
    float gap = 0;
    ForEachItem(*gameObject, [&](const RectTransform& item) {
        // The gap is 0 for the first item and the spacing after that: three items of 50 with
        // spacing 10 take 50 + 60 + 60 = 170.
        size[along] += std::exchange(gap, spacing) + item.Size()[along];
        size[1 - along] = std::max(size[1 - along], item.Size()[1 - along]);
    });
    return size + 2.F * padding;
}

void LinearLayout::PlaceChildren() {
    const int along = flow == Flow::Row ? 0 : 1;
    const int across = 1 - along;
    const Bounds2 room = RoomOf(*this);

    // One spacing too many, because each item below takes one off. With a room of 300, spacing 10,
    // a fixed item of 100 and a flexible one, 310 - 110 - 10 leaves 190.
    float spare = room.Size()[along] + spacing;
    float shares = 0;
    ForEachItem(*gameObject, [&](RectTransform& item) {
        Vec2 size = item.Size();
        size[across] = room.Size()[across];
        // Stretched and arranged before its length is read, as a new width can change the height.
        if (stretch && Resize(item, size)) Arrange(item);
        spare -= spacing + (item.flex > 0 ? 0 : item.Size()[along]);
        shares += item.flex;
    });
    ForEachItem(*gameObject, [&](RectTransform& item) {
        if (item.flex <= 0) return;
        Vec2 size = item.Size();
        // Shared by weight: 200 spare units between flex 1 and 3 become 50 and 150. With no room
        // left, flexible items shrink to 0.
        size[along] = std::max(spare, 0.F) * item.flex / shares;
        if (Resize(item, size)) Arrange(item);
    });

    // Measured afresh, after the flexible items have their final sizes.
    float cursor = TopLeftOf(room, ContentSize() - 2.F * padding, alignment)[along];
    ForEachItem(*gameObject, [&](const RectTransform& item) {
        Vec2 corner = TopLeftOf(room, item.Size(), alignment);
        corner[along] = cursor;
        PutTopLeftAt(item, corner);
        // A column runs downwards, towards smaller y.
        cursor += (item.Size()[along] + spacing) * (flow == Flow::Row ? 1.F : -1.F);
    });
}

Vec2 GridLayout::ContentSize() const {
    int count = 0;
    ForEachItem(*gameObject, [&](const RectTransform&) { ++count; });
    // Without this, an empty grid would come out one spacing smaller than its padding.
    if (count == 0) return 2.F * padding;
    // Rounded up: 7 items in 3 columns need 3 rows. The column count must be above 0.
    const int rows = (count + columns - 1) / columns;
    // Three columns of 100 with spacing 10 take 3 * 110 - 10 = 320, as no gap follows the last
    // one.
    return Vec2{std::min(count, columns), rows} * (cellSize + spacing) - spacing + 2.F * padding;
}

void GridLayout::PlaceChildren() {
    const Vec2 start = TopLeftOf(RoomOf(*this), ContentSize() - 2.F * padding, alignment);
    int index = 0;
    ForEachItem(*gameObject, [&](RectTransform& item) {
        if (Resize(item, cellSize)) Arrange(item);
        const int row = index / columns;
        // Filled row by row from the top: in 3 columns, index 4 lands in column 1 of row 1, one
        // step right and one down.
        PutTopLeftAt(item, start + Vec2{index % columns, -row} * (cellSize + spacing));
        ++index;
    });
}

}  // namespace engine
