/*
 * Stands in for an advertisement with a card that counts down, and tells AdProvider whether it was
 * watched to the end. OnPresent leads to Show, OnFrame runs the countdown, and the button, a key
 * or the end of the time leads to Close. Show raises the input block count that Close lowers, so
 * the two have to stay paired.
 */
#include "app/services/AdCard.h"

#include "engine/input/Input.h"
#include "engine/platform/AdProvider.h"
#include "engine/ui/Ui.h"

namespace game {
namespace {

// The actions are blocked, so the card reads the devices itself.
bool ClosePressed() {
    return std::ranges::any_of(Use<Input>().Events(), [](const DeviceEvent& event) {
        return event.kind == DeviceEvent::Kind::ButtonDown &&
               (event.control == Control::KeyEscape || event.control == Control::PadEast);
    });
}

}  // namespace

void AdCard::OnCreate() {
    Use<AdProvider>().presenter = this;
    Use<AdProvider>().OnPresent.Subscribe(this, &AdCard::Show);
    closeButton->OnClick.Subscribe(this, [this] { Close(false); });
}

void AdCard::Show() {
    secondsLeft = kSeconds;
    ++Use<Input>().actionBlocks;
    card->SetActive(true);
    closeButton->Select();
}

void AdCard::Close(bool watchedToTheEnd) {
    card->SetActive(false);
    --Use<Input>().actionBlocks;
    Use<AdProvider>().Finish(watchedToTheEnd);
}

void AdCard::OnFrame() {
    if (!card->ActiveSelf()) return;
    // Time spent in the background is not time spent watching.
    secondsLeft -= std::min(Time::UnscaledDelta(), Time::kLongestFrame);
    countdown->SetNumber(int(std::ceil(secondsLeft)));
    progress->fillAmount = secondsLeft / kSeconds;
    // The time decides, not the press: a key pressed in the frame where the time runs out still
    // counts as watched.
    if (secondsLeft <= 0 || ClosePressed()) Close(secondsLeft <= 0);
}

}  // namespace game
