#pragma once

#include "app/Prelude.h"
#include "engine/ui/UiFwd.h"

namespace game {

/// The placeholder that the local advertisement service shows. The game takes no input while it is up.
class AdCard : public Component {
public:
    static constexpr float kSeconds = 5;

    GameObject* card = nullptr;
    Button* closeButton = nullptr;
    Text* countdown = nullptr;
    Image* progress = nullptr;

    void OnCreate() override;
    void OnFrame() override;

private:
    void Show();
    void Close(bool watchedToTheEnd);

    float secondsLeft = 0;
};

}  // namespace game
