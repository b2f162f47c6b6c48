/*
 * Drives the options pages through a running game with keys, pad buttons, clicks and taps, then
 * checks what is applied, what is stored and what the controls show. Each test goes through the
 * Options fixture, which owns the harness. Edits to graphics and volume wait for a confirmation,
 * while auto shot and the language are stored at once. The last test writes bad values before the
 * game starts and reads the defaults back.
 */
#include <gtest/gtest.h>

#include "app/controls/UIButton.h"
#include "app/dialogs/UIManager.h"
#include "app/frame/App.h"
#include "app/saves/DataManager.h"
#include "content/screens/options/OptionRows.h"
#include "engine/core/Localization.h"
#include "engine/platform/Screen.h"
#include "screens/options/FpsDialog.h"
#include "screens/options/OptionsDialogs.h"
#include "screens/options/Settings.h"
#include "screens/pause/AreYouSureDialog.h"
#include "screens/pause/PauseDialog.h"
#include "support/Harness.h"

namespace game {
namespace {

using enum Control;

template <class T>
T& Page() {
    // The pointer is dereferenced unchecked, so the dialog has to exist by the time a test asks
    // for it.
    return *App::UIManager()->GetDialog<T>();
}

struct Options : testing::Test {
    void OpenFromPause() {
        harness.StartRun();
        Keys({KeyP});
        Click(Page<PauseDialog>().optionsButton);
    }
    // Each key gets 0.3 seconds of game time before the next, so a sequence depends on where the
    // selection stands after every step.
    void Keys(std::initializer_list<Control> buttons) {
        for (const Control button : buttons) {
            harness.Press(button);
            harness.Run(0.3F);
        }
    }
    void Click(const Component* control) {
        harness.Click(*control->gameObject);
        harness.Run(0.3F);
    }
    static SettingsSaveData Stored() { return DataManager::LoadRawData<SettingsSaveData>(); }

    Harness harness;
};

TEST_F(Options, GraphicsAreAppliedOnYesAndAtTheNextStart) {
    OpenFromPause();
    Keys({PadSouth, PadUp, PadRight, PadDown, PadRight, PadDown, PadLeft, PadDown, PadRight, PadDown, PadDown, PadLeft,
          PadLeft, PadEast});
    ASSERT_TRUE(AreYouSureDialog::Showing());
    // Still the old value: the edits made on the page must not reach the screen before Yes.
    EXPECT_TRUE(Use<Screen>().fullScreen);
    Click(Page<AreYouSureDialog>().yesButton);
    EXPECT_TRUE(Page<MainOptionsDialog>().Opened());
    // The first pass checks the values just applied by Yes, the second the same values after a
    // restart.
    for (int start = 0; start < 2; ++start) {
        const Screen& screen = Use<Screen>();
        EXPECT_EQ(std::tuple(screen.fullScreen, screen.antiAliasing, screen.verticalSync, screen.renderScale),
                  std::tuple(false, AntiAliasing::None, true, 0.9F));
        EXPECT_EQ(Page<FpsDialog>().canvasGroup->alpha, 1);
        harness.Restart();
        harness.RunToMenu();
    }
}

TEST_F(Options, EachCancelGoesBackOneStepAndDropsTheEdits) {
    OpenFromPause();
    Keys({KeyDown, KeyEnter, KeyLeft, KeyEscape});
    ASSERT_TRUE(AreYouSureDialog::Showing());
    // The first cancel, at the end of the keys above, raised the question; this one answers it,
    // dropping the lowered volume and returning to the main options page.
    Keys({KeyEscape});
    EXPECT_TRUE(Page<MainOptionsDialog>().Opened());
    EXPECT_EQ(Stored().masterVolume, 1);
    EXPECT_FALSE(Page<AudioOptionsDialog>().IsAnySettingChanged());
    Keys({KeyEscape});
    EXPECT_TRUE(Page<PauseDialog>().Opened());
    EXPECT_TRUE(App::Paused());
}

TEST_F(Options, AutoShotAndTheLanguageAreSavedAtOnce) {
    OpenFromPause();
    Click(Page<MainOptionsDialog>().controlsButton);
    Keys({KeyLeft});
    EXPECT_EQ(Stored().autoShot, 0);
    harness.Tap(*Page<ControlsOptionsDialog>().backButton->gameObject);
    harness.Run(0.3F);
    Click(Page<MainOptionsDialog>().languageButton);
    Keys({KeyRight, KeyEnter});
    EXPECT_EQ(Stored().language, "de");
    EXPECT_EQ(Page<LanguageOptionsDialog>().backButton->gameObject->GetInChildren<Text>()->GetText(), "Zurück");
}

TEST_F(Options, SavedValuesOutOfRangeReadAsTheDefaults) {
    // Saved before the game is run, so that startup is what meets these values.
    DataManager::SaveData(SettingsSaveData{.screenIndex = -3,
                                           .vsyncIndex = 9,
                                           .shadowQuality = 7,
                                           .antiAliasingIndex = 40,
                                           .renderScale = 1e9F,
                                           .autoShot = -1});
    harness.RunToPreRun();
    const Screen& screen = Use<Screen>();
    EXPECT_EQ(std::tuple(screen.fullScreen, screen.antiAliasing, screen.verticalSync, screen.renderScale),
              std::tuple(true, AntiAliasing::Smaa, false, 1.F));
    EXPECT_EQ(App::settingsSaveData.autoShot, 1);

    GameObject& page = *Page<VideoOptionsDialog>().gameObject;
    auto& shadows = content::OptionRow<ShadowsSetting>(page, "GRAPHICS");
    auto& refreshRate = content::OptionRow<RefreshRateSetting>(page, "GRAPHICS");
    // The rows are initialised by hand, because the test never opens their page.
    shadows.Init();
    refreshRate.Init();
    EXPECT_EQ(shadows.optionText->GetText(), "HIGH");
    EXPECT_EQ(refreshRate.optionText->GetText(), "Unlimited");
    EXPECT_TRUE(refreshRate.IsSettingChanged());
}

}  // namespace
}  // namespace game
