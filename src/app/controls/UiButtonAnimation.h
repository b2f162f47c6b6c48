#pragma once

#include "app/Prelude.h"
#include "engine/input/InputAction.h"
#include "engine/ui/UiFwd.h"

namespace game {

/// Press feedback for a button that an input action works.
class UiButtonAnimation : public Component {
public:
    /// Becomes the submit action at the first frame, which is heard from the next enabling on.
    Ref<InputAction> inputActionReference;
    RectTransform* rectTransform = nullptr;
    Text* buttonText = nullptr;

    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStarted() const;
    void OnCanceled() const;

    Ref<InputAction> heard;
};

}  // namespace game
