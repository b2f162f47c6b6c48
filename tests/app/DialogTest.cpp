/*
 * Tests opening, forwarding and cancelling of dialogs, and the controls on them, with two bare
 * pages laid over the pre-run screen. A whole game runs beneath, so pause, input and analytics
 * take part. The tests act through the manager, by direct calls or by simulated pointer and keys,
 * then check what is open, which events were heard and what reached the analytics file.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/dialogs/UIManager.h"
#include "app/frame/App.h"
#include "content/widgets/Buttons.h"
#include "support/Harness.h"

namespace game {
namespace {

using namespace content::ui;

// The pages need no content, only distinct types, because the manager is asked for a page by its
// type. AbsentPage is never put on the canvas, which makes it the page that cannot be found.
class FirstPage : public Dialog {};
class SecondPage : public Dialog {};
class AbsentPage : public Dialog {};

/// Two pages of its own over the pre-run screen, with the game's services running.
class Dialogs : public testing::Test {
protected:
    Dialogs() {
        game.RunToPreRun();
        Canvas& canvas = ScreenCanvas(Harness::Root(), "Pages", kSceneOrder + 1);
        manager = &canvas.gameObject->Add<UIManager>();
        first = &Modal<FirstPage>(canvas, "FirstPage");
        second = &Modal<SecondPage>(canvas, "SecondPage");
        // Init comes after both pages stand on the canvas, as no call here hands them to the
        // manager.
        manager->Init();
    }

    /// How many analytics events of that kind name the object.
    int Reports(std::string_view event, std::string_view name) const {
        // The flush comes first so that events still held in memory are in the file when it is
        // read. A line counts when it contains both texts anywhere, and a missing file gives 0.
        Engine::Current().OnFlushRequested.Raise();
        std::ifstream file(game.DataFolder() / "game-analytics.jsonl");
        int count = 0;
        for (std::string line; std::getline(file, line);) {
            count += line.find(event) != std::string::npos && line.find(name) != std::string::npos;
        }
        return count;
    }

    Harness game;
    UIManager* manager;
    Dialog* first;
    Dialog* second;
};

TEST_F(Dialogs, OpenForwardAndCancel) {
    first->defaultItemSelection = MainButton(first, "Go", "", Sized(300, 126));
    std::string heard;
    first->OnOpened.Subscribe(first, [&] { heard += "opened "; });
    first->OnClosed.Subscribe(first, [&] { heard += "closed "; });

    manager->OpenDialog<FirstPage>([&] { heard += "callback "; });
    game.Step();
    EXPECT_TRUE(first->defaultItemSelection->IsSelected());
    // One OpenDialog gives two matching lines, while the page reached by ForwardDialog below gives
    // none.
    EXPECT_EQ(Reports("popup_show", "FirstPage"), 2);

    manager->ForwardDialog<SecondPage>(first);
    EXPECT_TRUE(second->Opened() && !first->Opened());
    EXPECT_EQ(Reports("popup_show", "SecondPage"), 0);

    second->OnCancel();
    EXPECT_TRUE(first->Opened() && !second->Opened());
    // The second "opened" comes from the return by cancel. There is no "closed", so forwarding
    // hides the first page without raising OnClosed, and the callback runs only for the original
    // opening.
    EXPECT_EQ(heard, "opened callback opened ");
    EXPECT_EQ(Reports("popup_close", "SecondPage"), 1);

    second->Forward(first);
    // The page to return to is gone by the time of the cancel, which must still close the second
    // page.
    Destroy(*first->gameObject);
    game.Step();
    second->OnCancel();
    EXPECT_FALSE(second->Opened());

    manager->OpenDialog<AbsentPage>();
    // Taking the expected error out of the harness keeps it from failing the test.
    EXPECT_EQ(std::exchange(game.errors, {}), std::vector<std::string>{"Dialog AbsentPage not found"});
}

TEST_F(Dialogs, AButtonReportsItsClickAndAnimatesWhilePaused) {
    MenuUIButton& button = *MainButton<MenuUIButton>(first, "Widening", "", Sized(300, 126)).button;
    first->Open();
    // The time scale is 0 from here on, so the button can only change size on a clock that ignores
    // the pause.
    ASSERT_TRUE(App::Paused());
    game.Push({.kind = DeviceEvent::Kind::MouseMoved, .value = Harness::ScreenPoint(*button.gameObject)});
    game.Hold(Control::MouseLeft);
    game.Run(0.2F);
    EXPECT_FLOAT_EQ(button.buttonRect->gameObject->LocalScale().x, 0.9F);
    EXPECT_FLOAT_EQ(button.Rect().Size().x, 330);
    game.Release(Control::MouseLeft);
    // The pointer also leaves the button, so that neither the press nor the hover holds its size
    // when it is measured.
    game.Push({.kind = DeviceEvent::Kind::MouseMoved, .value = {5, 5}});
    game.Run(0.2F);
    EXPECT_FLOAT_EQ(button.buttonRect->gameObject->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(button.Rect().Size().x, 300);
    EXPECT_EQ(Reports("button_click", "Widening"), 1);
}

TEST_F(Dialogs, ADropdownIsWorkedByKeysAndByTouch) {
    const UIDropdown& dropdown = DropdownControl(first, "Size", {"Small", "Medium", "Large"}, Sized(400, 100));
    first->Open();
    game.Tap(*dropdown.gameObject);
    game.Tap(*dropdown.list->Find("Large"));
    EXPECT_EQ(dropdown.caption->GetText(), "Large");
    // From "Large", index 2, Space opens the list, Up moves to index 1 and the second Space picks
    // it.
    for (const Control key : {Control::KeySpace, Control::KeyUp, Control::KeySpace}) game.Press(key);
    EXPECT_EQ(dropdown.Value(), 1);
    EXPECT_TRUE(dropdown.IsSelected());
    game.Tap(*dropdown.gameObject);
    // A tap outside the list must close it.
    game.Tap({5, 5});
    EXPECT_FALSE(dropdown.list->ActiveSelf());
}

}  // namespace
}  // namespace game
