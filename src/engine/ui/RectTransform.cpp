/*
 * Keeps a rectangle's size and local position in step with its anchors and its parent. Changes to
 * the anchors, the size or the parent end in Resolve, which goes on to the children when the size
 * has changed. Moves made directly on the object are not reported here; they are found by
 * comparing its position with the last one written.
 */
#include "engine/ui/RectTransform.h"

#include <typeinfo>

#include "engine/ui/Canvas.h"

namespace engine {

RectTransform* RectTransform::Of(const GameObject& object) {
    for (const auto& owned : object.Components()) {
        Component& component = *owned;
        // Comparing the addresses of the type infos replaces a dynamic cast. An exact match is
        // enough because the class is final.
        if (&typeid(component) == &typeid(RectTransform)) return static_cast<RectTransform*>(&component);
    }
    return nullptr;
}

RectTransform* RectTransform::ParentRect() const {
    for (const GameObject* above = gameObject->Parent(); above; above = above->Parent()) {
        if (RectTransform* rect = Of(*above)) return rect;
    }
    return nullptr;
}

void RectTransform::Place(const Placement2& placement) {
    place = placement;
    Resolve(placement.position);
    ResolveChildren(*gameObject);  // a new pivot moves their anchors even when the size stays
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) { Place({min, max, place.pivot, AnchoredPosition(), place.size}); }

Vec2 RectTransform::AnchoredPosition() const {
    const Vec2 local(gameObject->LocalPosition());
    // With the origin at 10 and a position of 5, 15 was written. If the object has since been
    // moved to 20, the answer is 10 instead of the stored 5.
    return local == written ? place.position : local - origin;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    place.position = position;
    written = origin + position;
    const Vec3 local = gameObject->LocalPosition();
    // Depth is kept, and an unchanged position is not written again.
    if (Vec2(local) != written) gameObject->SetLocalPosition({written, local.z});
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    if (sizeDelta == place.size) return;
    place.size = sizeDelta;
    Resolve(AnchoredPosition());
}

Bounds2 RectTransform::WorldBounds() const {
    const Bounds2 local = LocalBounds();
    const Vec2 first(gameObject->TransformPoint({local.min, 0}));
    Bounds2 bounds{first, first};
    // The first corner already started the box. With turning or scaling, any of the four may be
    // the outermost.
    for (const Vec2& corner : {Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
        const Vec2 point(gameObject->TransformPoint({local.At(corner), 0}));
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

// Callers read AnchoredPosition before the call, since it depends on the old origin, which is
// replaced here.
void RectTransform::Resolve(Vec2 anchoredPosition) {
    const RectTransform* parent = ParentRect();
    const Bounds2 room = parent ? parent->LocalBounds() : Bounds2{};
    const Vec2 span = place.anchorMax - place.anchorMin;
    // In a parent 200 wide, from -100 to 100, anchors 0 and 1 with pivot 0.5 put the origin at 0.
    // A size delta of -20 then makes the rectangle 180 wide.
    origin = room.At(place.anchorMin + span * place.pivot);
    SetAnchoredPosition(anchoredPosition);

    const Vec2 newSize = room.Size() * span + place.size;
    // The walk down the tree ends here when the size stays, since the children's room has not
    // changed.
    if (newSize == size) return;
    size = newSize;
    ResolveChildren(*gameObject);
    if (Running()) Use<Canvases>().MarkLayoutDirty(*this);
}

void RectTransform::ResolveChildren(const GameObject& object) {
    for (const GameObject* child : object.Children()) {
        if (RectTransform* rect = Of(*child)) {
            rect->Resolve(rect->AnchoredPosition());
        } else {
            ResolveChildren(*child);
        }
    }
}

void RectTransform::OnEnable() {
    Resolve(AnchoredPosition());  // it may have been given another parent meanwhile
    Use<Canvases>().MarkLayoutDirty(*this);
}

void RectTransform::OnDisable() { Use<Canvases>().MarkLayoutDirty(*this); }

RectTransform& UiComponent::Rect() const {
    if (!ownRect) ownRect = RectTransform::Of(*gameObject);
    if (!ownRect) ownRect = &gameObject->Add<RectTransform>();
    return *ownRect;
}

}  // namespace engine
