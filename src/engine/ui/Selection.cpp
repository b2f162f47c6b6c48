// The event system's selection. Its pointers are in EventSystem.cpp.
#include <limits>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

// Serves both as the cost of an unreachable box and as a repeat time that does not run out.
constexpr float kNever = std::numeric_limits<float>::infinity();

// Each group's alpha is tested by itself, so one fully clear group anywhere above hides the
// control.
bool Visible(const Selectable& control) {
    for (const RectTransform* rect = &control.Rect(); rect; rect = rect->ParentRect()) {
        if (rect->parts.group && rect->parts.group->alpha <= 0) return false;
    }
    return true;
}

bool CanTakeSelection(const Selectable& control) {
    return control.navigation.mode != SelectionLinks::Mode::None && control.Usable() && Visible(control);
}

Selectable* LinkOf(const SelectionLinks& links, Move move) {
    switch (move) {
        case Move::Up: return links.up;
        case Move::Down: return links.down;
        case Move::Left: return links.left;
        case Move::Right: return links.right;
    }
    return nullptr;
}

/// Lower is better: near, and above all in line. kNever for a box that does not lie that way.
float Cost(const Bounds2& from, const Bounds2& to, Move move) {
    constexpr float kOutOfLine = 3;
    constexpr float kOffCentre = 0.25F;
    const int along = move == Move::Left || move == Move::Right ? 0 : 1;
    const float sign = move == Move::Right || move == Move::Up ? 1 : -1;
    const Vec2 offset = to.Center() - from.Center();
    // The target must lie wholly beyond the centre of the start. A box 40 high must have its
    // centre more than 20 away in the direction of the move.
    if (offset[along] * sign <= to.Size()[along] / 2) return kNever;
    const Vec2 gap = glm::max(glm::abs(offset) - (from.Size() + to.Size()) / 2.F, 0.F);
    // Moving down between boxes of 100 by 40, one centred 60 below costs its gap of 20. Shifted
    // 120 sideways as well, it has a side gap of 20 and costs 20 + 3 * 20 + 0.25 * 120 = 110.
    return gap[along] + kOutOfLine * gap[1 - along] + kOffCentre * std::abs(offset[1 - along]);
}

}  // namespace

void SelectionScope::OnEnable() {
    auto& events = Use<EventSystem>();
    remembered = nullptr;
    events.scopes.push_back(this);
    events.OnScopeChanged();
    // Runs after the push, because InScope looks at the newest scope.
    if (events.selected && !events.InScope(*events.selected)) events.Select(nullptr);
}

void SelectionScope::OnDisable() {
    auto& events = Use<EventSystem>();
    // Erased by value, as a scope may close while a newer one is still open.
    std::erase(events.scopes, this);
    events.OnScopeChanged();
    events.restoreSelection = true;
}

void EventSystem::OnScopeChanged() {
    // The submit that opened or closed a screen must not also press something in the next one.
    ConsumeSubmit();
    repeatIn = kNever;  // a direction still held from play must not wander through the new screen
}

bool EventSystem::InScope(const Selectable& control) const {
    if (scopes.empty()) return true;
    // Only the newest scope counts; controls of the scopes below it are out of reach until it
    // closes.
    const GameObject& root = *scopes.back()->gameObject;
    return control.gameObject == &root || control.gameObject->IsUnder(root);
}

void EventSystem::Select(Selectable* control) {
    if (control) {
        if (!control->Running() || control->navigation.mode == SelectionLinks::Mode::None) return;
        // Noted before the scope test, so a control under a covered scope is remembered there
        // although the selection does not move to it now.
        if (auto* scope = control->gameObject->GetInParents<SelectionScope>()) scope->remembered = control;
        if (!InScope(*control)) return;
    }
    if (selected == control) return;
    ConsumeSubmit();
    // The new control is in place before the old one hears of it. OnDeselect may itself select
    // something else, and then the check below keeps OnSelect from reaching a control that has
    // already lost the selection.
    if (Selectable* old = std::exchange(selected, control)) old->OnDeselect();
    if (control && selected == control) control->OnSelect();
}

void EventSystem::ConsumeSubmit() { consumedFrame = Time::FrameCount(); }

void EventSystem::Click(Selectable& control) {
    if (!control.Usable()) return;
    ConsumeSubmit();
    control.OnPointerClick();
}

void EventSystem::Submit() {
    // A frame's submit acts once, and not at all after a click or a change of selection in the
    // same frame.
    if (consumedFrame == Time::FrameCount()) return;
    ConsumeSubmit();
    if (!selected) {
        // With nothing selected, the submit only picks a control; pressing it takes another.
        SelectFallback();
    } else if (selected->actsOnSubmit) {
        selected->OnSubmit();
    }
}

void EventSystem::Step(Move move) {
    if (selected) {
        selected->OnMove(move);
    } else {
        SelectFallback();
    }
}

void EventSystem::SelectFallback() {
    if (scopes.empty()) return;
    const SelectionScope& scope = *scopes.back();
    std::vector<Selectable*> candidates = scope.gameObject->GetAllInChildren<Selectable>();
    // The scope's own choice is tried first, then its controls in the order found. It may be null,
    // which the search below allows for.
    candidates.insert(candidates.begin(), scope.fallback);
    const auto first = std::ranges::find_if(candidates, [](auto* each) { return each && CanTakeSelection(*each); });
    if (first != candidates.end()) Select(*first);
}

Selectable* EventSystem::Neighbour(const Selectable& from, Move move) const {
    Selectable* link = LinkOf(from.navigation, move);
    if (link && CanTakeSelection(*link)) return link;
    // A link that is missing or cannot be used leads to a search only in Automatic mode.
    if (from.navigation.mode != SelectionLinks::Mode::Automatic) return nullptr;

    const Bounds2 start = from.Rect().WorldBounds();
    Selectable* best = nullptr;
    float lowest = kNever;
    for (Selectable* control : controls) {
        if (control == &from || !InScope(*control) || !CanTakeSelection(*control)) continue;
        const float cost = Cost(start, control->Rect().WorldBounds(), move);
        // Equal costs keep the control that was entered first. Since the lowest starts at kNever,
        // boxes that do not lie that way drop out here too.
        if (cost >= lowest) continue;
        lowest = cost;
        best = control;
    }
    return best;
}

}  // namespace engine
