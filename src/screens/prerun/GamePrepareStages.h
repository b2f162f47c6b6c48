#pragma once

#include <vector>

#include "app/Prelude.h"
#include "engine/ui/UiFwd.h"

namespace game {

/// One marker of the step bar.
class GamePrepareStage : public Component {
public:
    RectTransform* rectTransform = nullptr;
    RectTransform* checkmarkRect = nullptr;
    Image* icon = nullptr;

    void SetSelected(bool done) const;
};

/// The step bar over the character, gun and chapter pages.
class GamePrepareStageHandler : public Component {
public:
    RectTransform* indicatorRect = nullptr;
    std::vector<GamePrepareStage*> gamePrepareStage;

    void OnCreate() override;

private:
    void Refresh();
};

/// Slides a page's two side panels in whenever the page appears.
class GamePrepStageAnimation : public Component {
public:
    RectTransform* rightContent = nullptr;
    RectTransform* leftContent = nullptr;

    void OnCreate() override;
    void OnEnable() override;

private:
    Vec2 startPosRight{0, 0};
    Vec2 startPosLeft{0, 0};
};

}  // namespace game
