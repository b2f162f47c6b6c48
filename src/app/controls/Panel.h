#pragma once

#include "app/Prelude.h"
#include "engine/ui/UiFwd.h"

namespace game {

/// One animation of a Panel's coming and going.
class UITweener : public Component {
public:
    float duration = 0.1F;

    virtual void Show() {}
    virtual void Hide() {}
    virtual void SetOff() {}
};

/// A light alternative to a Dialog, which drives the tweeners under it. No screen uses it at present.
class Panel : public Component {
public:
    CanvasGroup* canvasGroup = nullptr;
    Button* defaultCloseButton = nullptr;
    Button* closeButton = nullptr;
    Callback closeCallback;

    void Show();
    void Hide();
    void HideKeepingActive();
    void SelectDefault() const;

    void OnCreate() override;

private:
    void SetShown(bool shown);
};

}  // namespace game
