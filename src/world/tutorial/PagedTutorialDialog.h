#pragma once

#include <string_view>
#include <vector>

#include "app/dialogs/Dialog.h"

namespace game {

class UIButton;

/// An explanation of a few pages that pauses the game until it has been read.
class PagedTutorialDialog : public Dialog {
public:
    UIButton* continueButton = nullptr;
    Text* infoText = nullptr;
    RectTransform* infoTextRect = nullptr;
    std::vector<GameObject*> stageVisuals;  // one for each page
    int stageIndex = 0;

    int PageCount() const { return script.pageCount; }

    bool HoldsPause() const override { return true; }
    void OnOpen() override;
    void OnClose() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    struct Script {
        int pageCount = 0;
        std::string_view keyPrefix;  // followed by the page's number
        std::string_view completes;  // the step that closing completes, if any
        bool silent = false;
    };
    explicit PagedTutorialDialog(Script pages) : script(pages) {}
    virtual void ShowPage();

private:
    void RunStage();
    void Advance();
    void SubmitStarted();

    Script script;
};

class WoodHarvestTutorialDialog : public PagedTutorialDialog {
public:
    WoodHarvestTutorialDialog();

private:
    void ShowPage() override;
};

class StoneHarvestTutorialDialog : public PagedTutorialDialog {
public:
    StoneHarvestTutorialDialog();
};

class FirstNightTutorialDialog : public PagedTutorialDialog {
public:
    FirstNightTutorialDialog();

private:
    void ShowPage() override;
};

class ChunkUnlockTutorialDialog : public PagedTutorialDialog {
public:
    ChunkUnlockTutorialDialog();
};

class ChestTutorialDialog : public PagedTutorialDialog {
public:
    ChestTutorialDialog();
};

}  // namespace game
