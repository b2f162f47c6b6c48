/*
 * Plays the tutorial through simulated input, from a start with no save to the opened chest, and
 * checks which steps get saved, where the markers are drawn and what giving up or quitting midway
 * leaves behind. Course owns the harness and the student, and its lessons return assertion
 * results, so the first unmet condition ends the course with its line and text. Take chains the
 * lessons in a fixed order, since each relies on the state that the one before has left. Scene
 * objects are looked up again for each use, because a new try or a restart replaces them.
 */
#include <gtest/gtest.h>

#include "app/controls/UIButton.h"
#include "app/saves/DataManager.h"
#include "screens/PaintOrder.h"
#include "screens/ScreenBoxes.h"
#include "screens/end/GameEndDialog.h"
#include "screens/hud/DayNightInfoWidget.h"
#include "screens/hud/PlayerInfoDialog.h"
#include "screens/pause/PauseDialog.h"
#include "screens/prerun/GamePrepareDialog.h"
#include "screens/worldwidgets/ResourceInfoOverlayDialog.h"
#include "screens/worldwidgets/ResourceTypeHoverInfo.h"
#include "world/TutorialStudent.h"
#include "world/daynight/DayNightManager.h"
#include "world/loot/Chest.h"
#include "world/resources/Resource.h"
#include "world/skilltree/UpgradeDialog.h"
#include "world/tutorial/BackpackTutorialDialog.h"
#include "world/tutorial/MovementTutorialDialog.h"
#include "world/tutorial/PagedTutorialDialog.h"
#include "world/tutorial/TutorialManager.h"
#include "world/tutorial/TutorialMarkers.h"

namespace game {
namespace {

using namespace Constants;

// Finds inactive objects too, because dialogs are looked up before they open and after they close.
// The result is dereferenced unchecked, so a T must exist in the scene; where absence is a
// possible outcome, call FindInScene and test the pointer.
template <class T>
T& The() {
    return *FindInScene<T>(Search::IncludeInactive);
}
bool Done(std::string_view step) { return Game::Current()->tutorialManager->IsTutorialCompleted(step); }
DayNightManager& Cycle() { return *Game::Current()->dayNightManager; }

// Measured anew on each call, so the boxes fit the frame that was just played.
std::vector<ScreenBox> HudControls() {
    std::vector<ScreenBox> boxes;
    AddDrawn(*The<PlayerInfoDialog>().gameObject, false, boxes);
    return boxes;
}

/// The ring on the ground, the arrow and the label of a sign, and the arrow at the edge of the screen that points the
/// way to it, as far as each is drawn.
std::vector<ScreenBox> MarkerParts(const TutorialMarker& marker) {
    std::vector<ScreenBox> boxes;
    AddDrawn(*marker.gameObject, true, boxes);
    if (marker.effectTransform && marker.effectTransform->ActiveInHierarchy()) {
        for (const Decal* decal : marker.effectTransform->GetAllInChildren<Decal>()) {
            boxes.push_back({"Ring", SeenBounds(*decal)});
        }
    }
    // The arrow at the edge is not found under the marker but from the root, by the marker's name
    // with "Arrow" added. Renaming either object breaks this lookup, and the object must exist
    // even while nothing of it is drawn.
    AddDrawn(*Harness::Root().Find(marker.gameObject->name + "Arrow"), false, boxes);
    return boxes;
}

/// The label and the arrow of a marker's sign.
std::vector<const GameObject*> SignParts(const TutorialMarker& marker) {
    GameObject& popup = *marker.popupRectTransform->gameObject;
    return {popup.Find("Row"), popup.Find("Arrow")};
}

// An empty list overlaps nothing, so a sign of which no part is drawn gives false.
bool Overlap(const std::vector<ScreenBox>& some, const std::vector<ScreenBox>& others) {
    return std::ranges::any_of(some, [&](const ScreenBox& box) {
        return std::ranges::any_of(others, [&](const ScreenBox& other) { return box.Overlaps(other); });
    });
}

// Returns from the enclosing function, which must therefore return something that an
// AssertionResult converts to; gtest's own ASSERT macros work only in void functions. The message
// is left open at its end, so a caller can stream more text after it, as BuyMarkedTile does.
#define REQUIRE(condition) \
    if (!(condition)) return testing::AssertionFailure() << "line " << __LINE__ << ": " #condition

/// The lessons as a new player takes them, following the pages and the markers.
class Course {
public:
    using Result = testing::AssertionResult;
    explicit Course(Device device, Vec2 screenSize = {1280, 720})
        : game({.profile = Profile::Fresh, .screenSize = screenSize}), student(game, device) {}

    /// Fails where a part of the marker lies over a control of the HUD in the second after this.
    void ExpectInTheOpen(const TutorialMarker& marker) {
        SCOPED_TRACE(marker.gameObject->name);
        std::set<std::string> overlapping;
        // Ten looks, each followed by 0.1 s of play, cover the second: the first is at 0 s and the
        // last at 0.9 s.
        for (int frame = 0; frame < 10; ++frame) {
            const std::vector<ScreenBox> hud = HudControls();
            for (const ScreenBox& part : MarkerParts(marker)) {
                for (const ScreenBox& control : hud) {
                    // The order of the two tests matters: a name enters the set only once its part
                    // does overlap, and insert reports false for a name already there. A ring that
                    // lies under two controls for five frames thus fails once, not ten times.
                    if (!part.Overlaps(control) || !overlapping.insert(part.name).second) continue;
                    ADD_FAILURE() << part << " lies over " << control << " after " << float(frame) / 10 << " s";
                }
            }
            if (watchIcons) ExpectBetweenIconsAndHud(marker);
            game.Run(0.1F);
        }
    }
    /// Fails where a node's icon that lies under the sign is drawn over its label or arrow, or where the sign is
    /// drawn over the HUD.
    void ExpectBetweenIconsAndHud(const TutorialMarker& marker) {
        std::vector<ScreenBox> sign;
        std::vector<std::pair<std::string, PaintedSpan>> painted;
        for (const GameObject* part : SignParts(marker)) {
            AddDrawn(*part, true, sign);
            if (const auto span = PaintedSpanOf(*part)) painted.emplace_back(part->name, *span);  // none when faded
        }
        // A HUD without a painted span fails the next check for each painted part, instead of
        // letting it pass with nothing compared.
        const auto hud = PaintedSpanOf(*The<PlayerInfoDialog>().gameObject);
        for (const auto& [part, span] : painted) EXPECT_TRUE(hud && span.Under(*hud)) << part << " over the HUD";
        for (const auto* icon :
             The<ResourceInfoOverlayDialog>().gameObject->GetAllInChildren<ResourceTypeHoverInfo>()) {
            std::vector<ScreenBox> boxes;
            AddDrawn(*icon->gameObject, false, boxes);
            const auto iconSpan = PaintedSpanOf(*icon->gameObject);
            // An icon that paints nothing, or lies clear of the sign, has no order to keep with
            // it.
            if (!iconSpan || !Overlap(sign, boxes)) continue;
            // Counts once per icon and look, so that a test can tell whether the order was ever
            // put to the proof.
            ++iconsUnderSigns;
            for (const auto& [part, span] : painted)
                EXPECT_TRUE(iconSpan->Under(span)) << "a node's icon over " << part;
        }
    }

    Result StartRun() {
        game.RunToPreRun();
        student.Confirm(*The<GamePrepareDialog>().startGameButton);
        REQUIRE(game.RunUntil([] { return Game::Current()->InGameplay; }, 5));
        return testing::AssertionSuccess();
    }
    // No button is confirmed here: walking to the right goes on until the step counts as done.
    Result Move() {
        REQUIRE(Opens<MovementTutorialDialog>());
        REQUIRE(student.Walk([] { return kRight; }, [] { return Done(MovementTutorial); }, 8));
        return testing::AssertionSuccess();
    }
    // `pages` must be the exact number of pages. With 3, the confirmations fall on stageIndex 0, 1
    // and 2, and the third has to close the dialog and end the pause; with too small a number the
    // dialog is still open at the last check.
    template <class Page>
    Result Read(int pages) {
        REQUIRE(Opens<Page>());
        for (int page = 0; page < pages; ++page) {
            game.Run(0.1F);
            REQUIRE(The<Page>().stageIndex == page && The<Page>().stageVisuals[page]->ActiveInHierarchy() &&
                    App::Paused());
            student.Confirm(*The<Page>().continueButton);
        }
        REQUIRE(!The<Page>().Opened() && !App::Paused());
        return testing::AssertionSuccess();
    }
    /// Up to the moment that the campfire's counter shows.
    Result FellMarkedNode() {
        const auto& highlight = The<TutorialResourceHighlight>();
        // The marker must have faded in fully before its place is judged, since parts that are not
        // drawn yield no boxes.
        REQUIRE(game.RunUntil([&] { return highlight.canvasGroup->alpha == 1; }, 1));
        ExpectInTheOpen(highlight);
        REQUIRE(student.WalkTo(highlight.Position(), 1.7F));
        // The method sends no input after the walk: being near the node has to be enough for the
        // highlight to fade out again.
        REQUIRE(game.RunUntil([&] { return highlight.canvasGroup->alpha == 0; }, 2));
        // Any alpha above 0 ends this wait, so the look at the counter that follows takes in its
        // fading in as well.
        REQUIRE(game.RunUntil([] { return The<CollectResourceTutorialWidget>().canvasGroup->alpha > 0; }));
        ExpectInTheOpen(The<CollectResourceTutorialWidget>());
        return testing::AssertionSuccess();
    }
    template <class Page>
    Result Harvest(int pages, std::string_view step) {
        // A failure inside a nested lesson is handed on as it is, so the report names the
        // condition that broke and not this call.
        if (Result read = Read<Page>(pages); !read) return read;
        if (Result felled = FellMarkedNode(); !felled) return felled;
        REQUIRE(game.RunUntil([step] { return Done(step); }, 10));
        // The leading space matters: without it a text that ends in "16/6" would pass too.
        REQUIRE(The<CollectResourceTutorialWidget>().infoText->GetText().ends_with(" 6/6"));
        return testing::AssertionSuccess();
    }
    Result OpenBackpack() {
        REQUIRE(Opens<BackpackTutorialDialog>());
        game.Run(0.7F);
        student.Confirm(*The<BackpackTutorialDialog>().continueButton);
        REQUIRE(The<UpgradeDialog>().Opened());
        game.Run(0.5F);
        student.Back(*The<UpgradeDialog>().closeButton);
        // Closing the upgrades does not end the lesson at once. The game has to stay paused at
        // this point, and only within the next 1.2 s may the step complete and the pause end.
        REQUIRE(!The<UpgradeDialog>().Opened() && App::Paused());
        REQUIRE(game.RunUntil([] { return Done(BackpackTutorial); }, 1.2F) && !App::Paused());
        REQUIRE(The<PlayerInfoDialog>().upgradesButtonCanvasGroup->alpha == 1 && The<DayNightInfoWidget>().Running());
        return testing::AssertionSuccess();
    }
    Result SurviveFirstNight() {
        // Night has to fall first, so this waits up to 70 s, where Read on its own would give up
        // after 10. Read then finds the page already open.
        REQUIRE(Opens<FirstNightTutorialDialog>(70));
        if (Result read = Read<FirstNightTutorialDialog>(2); !read) return read;
        // The result of the walk is ignored because it also ends when the run is lost. The check
        // after it tells a survived night from a lost run or a walk that ran out of time.
        student.Walk(
            TutorialStudent::Evade, [] { return Cycle().IsDay || !Game::Current()->InGameplay; }, 240);
        REQUIRE(Cycle().IsDay && Game::Current()->InGameplay);
        return testing::AssertionSuccess();
    }
    Result BuyMarkedTile() {
        if (Result read = Read<ChunkUnlockTutorialDialog>(2); !read) return read;
        const auto& marker = The<ChunkUnlockTutorialWidget>();
        REQUIRE(game.RunUntil([&] { return marker.canvasGroup->alpha == 1; }, 1));
        ExpectInTheOpen(marker);
        // Empty unless a test fills it, in which case the sign is looked at only from where the
        // student stands.
        for (const Vec3& lookout : lookouts) {
            SCOPED_TRACE(testing::Message() << "from " << lookout.x << ", " << lookout.z);
            REQUIRE(student.WalkTo(lookout, 0.5F)) << " to " << lookout.x << ", " << lookout.z;
            ExpectInTheOpen(marker);
        }
        // The direction is worked out anew during the walk, so it still leads to the tile after a
        // lookout or a detour. The walk ends when the HUD offers its collect button, which the
        // hold below needs.
        REQUIRE(student.Walk([&] { return marker.Position() - TutorialStudent::Here(); },
                             [] { return The<PlayerInfoDialog>().collectResourceButton->gameObject->ActiveSelf(); }));
        student.HoldCollect(0.7F);
        REQUIRE(Done(ChunkUnlockTutorial));
        return testing::AssertionSuccess();
    }
    Result OpenChest() {
        if (Result read = Read<ChestTutorialDialog>(2); !read) return read;
        // Not The, so that a missing chest fails the lesson with a message instead of
        // dereferencing null.
        const Chest* chest = FindInScene<Chest>();
        REQUIRE(chest);
        REQUIRE(student.Walk([chest] { return chest->Position() - TutorialStudent::Here(); },
                             [chest] { return chest->triggered; }));
        REQUIRE(game.RunUntil([] { return Game::Current()->Gold->Amount == 1; }, 6));
        return testing::AssertionSuccess();
    }

    /// The first `count` lessons of a run that starts with no save.
    Result Take(int count) {
        // The order is the order of teaching, and the kThrough constants count into it. A new
        // lesson has to go in at its place here and shift the constants after it.
        const Function<Result()> lessons[] = {
            [this] { return StartRun(); },
            [this] { return Move(); },
            [this] { return Harvest<WoodHarvestTutorialDialog>(3, WoodHarvestTutorial); },
            [this] { return Harvest<StoneHarvestTutorialDialog>(2, StoneHarvestTutorial); },
            [this] { return OpenBackpack(); },
            [this] { return SurviveFirstNight(); },
            [this] { return BuyMarkedTile(); },
            [this] { return OpenChest(); }};
        // `count` may be at most the length of the list. The index in the message starts at 0, so
        // a failed wood harvest reads "in lesson 2".
        for (int i = 0; i < count; ++i) {
            if (Result result = lessons[i](); !result) return result << " in lesson " << i;
        }
        return testing::AssertionSuccess();
    }

    // Goes through the harness with key and pointer, whatever device the student uses. The short
    // run gives the pause dialog time to open before its button is clicked.
    void GiveUp() {
        game.Press(Control::KeyP);
        game.Run(0.3F);
        game.Click(*The<PauseDialog>().giveUpButton->gameObject);
    }
    void TryAgain() {
        // The wait at the end relies on this reference testing false once the old game is gone;
        // Game::Current() alone could not tell the old game from the new one.
        const Ref<Game> ended = Game::Current();
        game.Run(8);
        EXPECT_FALSE(FindInScene<PagedTutorialDialog>() || FindInScene<BackpackTutorialDialog>()) << "over the tally";
        game.Click(*The<GameEndDialog>().tryAgainButton->gameObject);
        EXPECT_TRUE(game.RunUntil([&] { return !ended; }, 5));
    }
    // Returns false when the time is up instead of failing, so a test can also expect that a page
    // stays shut. The page is looked up once, before the wait, and must already be in the scene.
    template <class Page>
    bool Opens(float longest = 10) {
        const Page& page = The<Page>();
        return game.RunUntil([&page] { return page.Opened(); }, longest);
    }

    // Declared before the student, whose constructor takes it: members are built in the order of
    // their declaration.
    Harness game;
    TutorialStudent student;
    /// Places on the camp from which the tile's sign is looked at again, once its step has begun.
    std::vector<Vec3> lookouts;
    /// Whether the markers are also checked against the icons of the nodes beneath them, and the HUD above.
    bool watchIcons = false;
    /// How often an icon lay under a sign.
    int iconsUnderSigns = 0;
};

// Numbers of lessons for Take, not indices. Starting the run counts as the first, so
// kThroughMovement is 2 and runs lessons 0 and 1.
constexpr int kThroughMovement = 2;
constexpr int kThroughWood = 3;
constexpr int kThroughStone = 4;
constexpr int kThroughBackpack = 5;
constexpr int kAllLessons = 8;

class TutorialOnDevice : public testing::TestWithParam<Device> {};

TEST_P(TutorialOnDevice, LeadsFromAFirstStartToTheChestByInputAlone) {
    Course course(GetParam());
    ASSERT_TRUE(course.Take(kAllLessons));
    const std::vector<std::string> expected = {"MovementTutorial", "WoodHarvestTutorial", "StoneHarvestTutorial",
                                               "BackpackTutorial", "FirstNightTutorial",  "ChunkUnlockTutorial",
                                               "ChestTutorial"};
    // Read back from the stored data and not from App::gameSaveData, so it shows that the steps
    // were written. The order counts as well: eight lessons leave seven names, as starting the run
    // is not a step.
    EXPECT_EQ(DataManager::LoadRawData<GameSaveData>().completedTutorials, expected);

    // A second start with that save must teach nothing: no first game, and no marker within the
    // first 3 s of the run.
    course.game.Restart();
    course.game.StartRun();
    course.game.Run(3);
    EXPECT_FALSE(Game::Current()->tutorialManager->FirstGame);
    EXPECT_FALSE(FindInScene<TutorialMarker>());
}

INSTANTIATE_TEST_SUITE_P(Tutorial, TutorialOnDevice, testing::Values(Device::Keyboard, Device::Gamepad, Device::Touch));

class TutorialOnScreen : public testing::TestWithParam<Vec2> {};

TEST_P(TutorialOnScreen, ShowsEachMarkerClearOfTheHudAsItsStepBegins) {
    Course course(Device::Keyboard, GetParam());
    // The tile's sign is looked at again from all over the camp: the rules put it east of the start, where it may
    // lie under the HUD, out of view or close by.
    course.lookouts = {{0, 0, -2}, {4.5F, 0, -7}, {-8, 0, -3}, {-4, 0, 9}, {9, 0, 5}, {0, 0, -10.5F}};
    EXPECT_TRUE(course.Take(kAllLessons));
}

TEST_P(TutorialOnScreen, DrawsEachSignOverTheNodeIconsBeneathIt) {
    Course course(Device::Keyboard, GetParam());
    course.lookouts = {{0, 0, -2}, {4.5F, 0, -7}, {-8, 0, -3}, {-4, 0, 9}, {9, 0, 5}, {0, 0, -10.5F}};
    // Has to be set before Take, because the markers are checked while the lessons run.
    course.watchIcons = true;
    EXPECT_TRUE(course.Take(kAllLessons));
    // The marked rock's own icon, at least, lies under the arrow as it bobs.
    EXPECT_GT(course.iconsUnderSigns, 0);
}

// The shapes are 4:3, 16:9 and 20:9, as the room between the controls of the HUD depends on the
// shape of the screen.
INSTANTIATE_TEST_SUITE_P(Tutorial, TutorialOnScreen,
                         testing::Values(Vec2{1024, 768}, Vec2{1280, 720}, Vec2{1600, 720}));

TEST(Tutorial, LeavingBeforeTheStoneIsInStartsItOver) {
    for (const int lessons : {kThroughMovement, kThroughWood}) {
        for (const bool quit : {false, true}) {
            SCOPED_TRACE(testing::Message() << lessons << " lessons, quit " << quit);
            Course course(Device::Keyboard);
            ASSERT_TRUE(course.Take(lessons));
            if (quit) {
                course.game.Restart();
            } else {
                course.GiveUp();
                course.TryAgain();
            }
            // Take begins again with the movement hint and requires each page to open in turn, so
            // it passes only if the steps done before were forgotten.
            EXPECT_TRUE(course.Take(kThroughBackpack));
        }
    }
}

TEST(Tutorial, GivingUpDuringTheMovementHintSavesNoStep) {
    Course course(Device::Keyboard);
    ASSERT_TRUE(course.StartRun());
    ASSERT_TRUE(course.Opens<MovementTutorialDialog>());
    course.game.Run(4);
    course.GiveUp();
    // A key pressed after giving up must not count as the move that the hint is waiting for.
    course.game.Press(Control::KeyD);
    course.TryAgain();
    EXPECT_TRUE(App::gameSaveData.completedTutorials.empty());
    EXPECT_TRUE(course.Take(kThroughWood));
}

TEST(Tutorial, APageKeepsTheGamePausedWhenAPauseMenuOverItCloses) {
    Course course(Device::Keyboard);
    // Losing the gamepad opens the pause menu over the page, and the space key closes it again.
    // The game must then still be paused, on account of the page below. A failed ASSERT leaves
    // only this lambda, not the test.
    const auto interrupt = [&course] {
        course.game.Push({.kind = DeviceEvent::Kind::Disconnected, .device = Device::Gamepad});
        course.game.Run(0.3F);
        ASSERT_TRUE(The<PauseDialog>().Opened());
        course.game.Press(Control::KeySpace);
        EXPECT_FALSE(The<PauseDialog>().Opened());
        EXPECT_TRUE(App::Paused());
    };
    // Only a connected gamepad can be lost, which is why one is connected again before the second
    // interruption.
    course.game.ConnectGamepad();
    ASSERT_TRUE(course.Take(kThroughWood));
    ASSERT_TRUE(course.Opens<StoneHarvestTutorialDialog>());
    interrupt();
    // Read inside this still requires stageIndex 0 at first, so the space key that closed the menu
    // must not have turned the page.
    ASSERT_TRUE(course.Harvest<StoneHarvestTutorialDialog>(2, StoneHarvestTutorial));
    course.game.ConnectGamepad();
    ASSERT_TRUE(course.Opens<BackpackTutorialDialog>());
    interrupt();
    EXPECT_TRUE(course.OpenBackpack());
}

TEST(Tutorial, DropsThatLandAfterGivingUpSaveNoStep) {
    Course course(Device::Keyboard);
    ASSERT_TRUE(course.Take(kThroughMovement));
    ASSERT_TRUE(course.Read<WoodHarvestTutorialDialog>(3));
    ASSERT_TRUE(course.FellMarkedNode());
    // Stops one short of the six that the step needs, so the last piece is still to come when the
    // run is given up.
    ASSERT_TRUE(course.game.RunUntil([] { return Game::Current()->Wood->Amount == 5; }));
    course.GiveUp();
    // The sixth piece must really arrive in the abandoned run; otherwise the check at the end
    // would prove nothing.
    ASSERT_TRUE(course.game.RunUntil([] { return Game::Current()->Wood->Amount == 6; }, 2));
    course.TryAgain();
    EXPECT_TRUE(App::gameSaveData.completedTutorials.empty());
}

TEST(Tutorial, AfterTheStoneALaterRunTeachesTheRestOnce) {
    for (const bool quit : {false, true}) {
        Course course(Device::Keyboard);
        ASSERT_TRUE(course.Take(kThroughStone));
        if (quit) {
            course.game.Restart();
        } else {
            course.GiveUp();  // with the backpack page on its way
            course.TryAgain();
        }
        // Only the start is repeated, without the movement and harvest lessons, because their
        // steps are saved by now.
        ASSERT_TRUE(course.StartRun());
        ASSERT_TRUE(course.game.RunUntil([] { return Cycle().DayIndex == 0; }));
        // Stands in for harvesting. The stone comes singly, nine pieces at 0.15 s, as drops would,
        // so that the backpack page has to cope with further stone after the piece that triggers
        // it.
        Game::Current()->Wood->Add(6);
        for (int drop = 0; drop < 9; ++drop) {
            Game::Current()->Stone->Add(1);
            course.game.Run(0.15F);
        }
        ASSERT_TRUE(course.OpenBackpack());
        // The page must not come a second time, although the run holds more than enough of both
        // resources.
        EXPECT_FALSE(course.Opens<BackpackTutorialDialog>(3));
        EXPECT_EQ(Cycle().DayIndex, 0);
        ASSERT_TRUE(course.SurviveFirstNight());
        ASSERT_TRUE(course.BuyMarkedTile());

        // The chest page is on its way: the next tile of a later run brings it instead.
        course.game.Restart();
        ASSERT_TRUE(course.StartRun());
        // The purchase was saved on its own, before the chest page was read, so quitting between
        // the two loses only the chest step.
        EXPECT_TRUE(Done(ChunkUnlockTutorial));
        EXPECT_FALSE(Done(ChestTutorial));
    }
}

}  // namespace
}  // namespace game
