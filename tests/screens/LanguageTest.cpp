/*
 * Walks the game through its screens and fails wherever a text overflows, lacks a glyph or, in
 * Russian, still holds English. Two tests work on data instead: one compares each language table
 * with the English one, the other checks that the keys named by the game's data exist. The screen
 * tests share Reader, which owns the running game, switches the global language and gathers faults
 * until it is destroyed. A test therefore brings a screen up first and then reads it, and each
 * step starts from the state the step before left on screen.
 */
#include <regex>
#include <set>

#include "MenuTestKit.h"
#include "app/frame/Async.h"
#include "app/frame/Constants.h"
#include "app/services/AdCard.h"
#include "app/services/AdsManager.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/player/PlayerBehaviour.h"
#include "engine/core/Localization.h"
#include "engine/core/Scenes.h"
#include "screens/options/OptionsDialogs.h"
#include "screens/prerun/GamePrepareDifficultySelection.h"
#include "screens/prerun/LoadoutOption.h"
#include "screens/prerun/LoadoutPage.h"
#include "screens/worldwidgets/ResourceInteractionInfoWidget.h"
#include "screens/worldwidgets/WorldDialog.h"
#include "world/daynight/DayNightManager.h"
#include "world/loot/TotemObject.h"
#include "world/map/MapGenerator.h"
#include "world/map/UnlockableChunk.h"
#include "world/resources/Resource.h"
#include "world/skilltree/SkillWidget.h"
#include "world/skilltree/SkillsTabWidget.h"
#include "world/skilltree/UpgradeDialog.h"
#include "world/tutorial/BackpackTutorialDialog.h"
#include "world/tutorial/PagedTutorialDialog.h"
#include "world/tutorial/TutorialMarkers.h"

namespace game::menu_tests {
namespace {

using enum Control;

// English comes last, so that a round of them ends where it began.
constexpr std::array kLanguages{"de",    "fr", "nl", "ru",    "pl",    "pt-BR", "es-ES",
                                "es-US", "ja", "ko", "zh-CN", "zh-TW", "en"};

// Dereferences the current game without a check, so a run must have been loaded first.
Game& ThisRun() { return *Game::Current(); }

/// The slots and tags of a text, in any order.
std::multiset<std::string> Markup(const std::string& text) {
    // A slot is a single digit in braces. From "<b>{0}</b> of {1}" come "<b>", "</b>", "{0}" and
    // "{1}". The multiset lets a translation reorder them, yet a slot used twice in one text and
    // once in the other still counts as a difference.
    static const std::regex markup(R"(\{\d\}|<[^>]*>)");
    return {std::sregex_token_iterator(text.begin(), text.end(), markup), {}};
}

/// Whether a text of the Russian game holds an English word that should not be there.
bool HoldsEnglish(const std::string& text) {
    // Tags go first, so that a tag's name is not taken for a word; the rest are terms allowed to
    // stay in English. "FPS: 60" shrinks to ": 60" and passes, while "FPS Limit" leaves " Limit"
    // and is caught.
    static const std::regex sameEverywhere(
        "<[^>]*>|EMBERWAKE|FXAA|SMAA|FPS|Esc|Tab|Space|Enter|Start|"
        "SHOP|FREE|BUY|EQUIP(PED)?|(Unlock on )?Chapter|Gun will auto shoot");
    // Three Latin letters in a row count as a word, so "OK" passes. Cyrillic letters in UTF-8
    // consist of bytes outside these ranges and cannot match.
    static const std::regex word("[A-Za-z]{3}");
    return std::regex_search(std::regex_replace(text, sameEverywhere, ""), word);
}

/// Reads whatever is on screen in every language.
class Reader {
public:
    explicit Reader(HarnessOptions options = {}) : game(std::move(options)) {}
    // Reporting waits until here so that each distinct fault is named once, and so that a test
    // left early by a failed ASSERT still reports what it had found.
    ~Reader() {
        for (const std::string& fault : faults) ADD_FAILURE() << fault;
    }

    /// In the current language.
    void Read(const GameObject& root = Harness::Root()) {
        // The tiny step gives the game an update after a change of language or dialog before the
        // texts are measured, with hardly any game time passing.
        game.Step(0.001F);
        const std::string& language = Use<Localization>().Language();
        for (const Text* text : root.GetAllInChildren<Text>()) {
            // The message carries language, parent and text, so the same fault met again in a
            // later read is the same string and the set keeps it once. It reads the parent's name,
            // so a text must not sit on an object without a parent.
            const auto report = [&](std::string_view fault) {
                faults.insert(fmt::format("{} in {} ({}): {}", fault, language, text->gameObject->Parent()->name,
                                          text->GetText()));
            };
            if (text->Overflows()) report("Overflows");
            if (text->LacksGlyph()) report("Lacks a glyph");
            // A text with a language set on itself is left out, because it need not be Russian
            // while the game is.
            const bool checked = language == "ru" && text->language.empty();
            // The insert succeeds only the first time a text is met, so a text shown on many
            // screens is searched once and reported for the first place it was seen.
            if (checked && russian.insert(text->GetText()).second && HoldsEnglish(text->GetText())) report("English");
        }
    }
    // The language belongs to the whole game, so a visit may rebuild a dialog or read only a part
    // of the screen. Code after the round can count on English.
    static void InEveryLanguage(const Callback& visit) {
        for (const char* language : kLanguages) {
            Use<Localization>().SetLanguage(language);
            visit();
        }
    }
    /// The screen stays as it is, so a text that does not follow the language is caught too.
    void ReadAll() {
        InEveryLanguage([this] { Read(); });
    }
    // Reads once, after the last key. Screens passed on the way go unread, so a caller who wants
    // those too makes one call for each.
    void ReadAfter(std::initializer_list<Control> keys) {
        for (const Control key : keys) {
            game.Press(key);
            game.Run(0.3F);
        }
        ReadAll();
    }
    // The dialog is looked up among inactive objects too, since it may not have opened yet. A
    // failed ASSERT leaves only this function, and the calling test goes on.
    template <class T>
    void ReadTutorial() {
        T& pages = *FindInScene<T>(Search::IncludeInactive);
        ASSERT_TRUE(game.RunUntil([&pages] { return pages.Opened(); }));
        // Each page is read before Space is pressed on it. Three pages make three reads and three
        // presses, and the read after the loop covers what the last press leads to.
        for (int page = 0; page < pages.PageCount(); ++page) {
            ReadAll();
            game.Press(KeySpace);
        }
        game.Run(0.6F);
        ReadAll();
    }

    Harness game;

private:
    std::set<std::string> faults;
    std::set<std::string> russian;
};

TEST(Languages, EveryTableHasTheEnglishKeysAndMarkupAndCanBeDrawn) {
    const Harness game({.bootGame = false});
    // Compares only the counts, which is enough to fail when a language is added to the game but
    // not to the list above.
    EXPECT_EQ(Localization::Languages().size(), kLanguages.size());
    const auto english = Localization::ReadTable("en");
    Text& sample = Instantiate("Sample", [](GameObject& object) { object.Add<RectTransform>(); }).Add<Text>();
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        const auto table = Localization::ReadTable(language);
        for (const auto& [key, text] : english) EXPECT_TRUE(table.contains(key)) << "lacks " << key;
        // The game's language is not switched in this test, so the sample carries the language
        // whose glyphs it is to be checked for.
        sample.language = language;
        for (const auto& [key, text] : table) {
            // An ASSERT, because english.at(key) below would throw for an unknown key. The first
            // such key ends the test, with later languages unchecked.
            ASSERT_TRUE(english.contains(key)) << "has no use for " << key;
            EXPECT_EQ(Markup(text), Markup(english.at(key))) << key;
            // A translation may be empty only where the English text is empty as well.
            EXPECT_EQ(text.empty(), english.at(key).empty()) << key;
            sample.SetText(text);
            EXPECT_FALSE(sample.LacksGlyph()) << key;
        }
    }
}

TEST(Languages, TheDataNamesOnlyKeysThatExist) {
    Harness game;
    game.RunToMenu();
    // One language is enough here, since the table test holds every table to the same set of keys.
    const auto expectKeys = [](const std::vector<std::string>& keys) {
        for (const std::string& key : keys) EXPECT_TRUE(Use<Localization>().Has(key)) << key;
    };
    const auto expectSkills = [&](const std::vector<BaseUpgrade>& skills) {
        for (const BaseUpgrade& skill : skills) {
            expectKeys({skill.title});
            for (const UpgradeReward& reward : skill.upgradeRewards) expectKeys({NameOf(reward.upgradeType)});
        }
    };
    const DatabaseConfig& data = *App::Database;
    for (const CharacterConfig& hero : data.characters) {
        expectKeys({hero.displayName, hero.specialSkillConfig.title, hero.specialSkillConfig.description});
    }
    for (const GunConfig& gun : data.guns) expectKeys({gun.displayName, gun.description});
    for (const UpgradeGroup& tree : data.upgradesDB.upgradeGroup) {
        expectKeys({tree.name});
        expectSkills(tree.upgrades);
    }
    expectSkills(data.upgradesDB.shrineUpgrades);
    // The names of these enum values serve as keys themselves, so a new value needs an entry in
    // the tables.
    expectKeys(NamesOf<CharacterStatName>());
    expectKeys(NamesOf<GunStatName>());
    expectKeys(NamesOf<UpgradeSuffixEnum>());
}

TEST(Languages, TheHomeScreenAndItsQuestionFit) {
    Reader reader;
    reader.game.RunToMenu();
    reader.ReadAll();
    for (const char* question : {"QUIT_GAME_QUESTION", "APPLY_CHANGES_QUESTIONS", "EXIT_TO_MAIN_MENU_QUESTION"}) {
        // The question is translated at the moment of asking, so it is asked afresh in each
        // language and read once, instead of being left standing for ReadAll.
        Reader::InEveryLanguage([&] {
            Get<AreYouSureDialog>().Ask(Translate(question), [] {});
            reader.Read();
        });
    }
}

TEST(Languages, ThePreRunPagesFit) {
    for (const bool owned : {false, true}) {
        Reader reader({.profile = Profile::Maxed});
        if (owned) {
            reader.game.RunToPreRun();
        } else {
            // Replaces the maxed save with an empty one holding 99999 coins, so this round reads
            // the pages as they look before anything is bought.
            ArriveWithNothingBought(reader.game, 99999);
        }
        reader.ReadAll();
        PreRun().OpenShopMenu();
        reader.ReadAll();
        for (const Page state : {Page::CharacterSelection, Page::GunSelection}) {
            PreRun().SetPrepareState(state);
            reader.game.Run(0.1F);
            LoadoutPage& page = *PreRun().gameObject->GetInChildren<LoadoutPage>();
            for (const LoadoutOption* option : page.selectionOptions) {
                page.Select(option->item);
                reader.ReadAll();
                // Tab is tried on unlocked items only. It must lead away from the pre-run screen,
                // and Escape must bring that screen back before the next option is selected.
                if (!option->item.Unlocked()) continue;
                reader.ReadAfter({KeyTab});
                EXPECT_FALSE(PreRun().Opened());
                reader.game.Press(KeyEscape);
                reader.game.Run(0.3F);
            }
        }
        PreRun().SetPrepareState(Page::DifficultySelection);
        for (int chapter = 0; chapter < (owned ? int(App::Database->difficulties.size()) : 2); ++chapter) {
            PreRun().difficultySelection->SetSelectedDif(chapter);
            reader.ReadAll();
        }
        AdsManager::instance->ShowRewardVideo("Shop", "FreeCoin", [] {});
        const AdCard& ad = *App::CoroutineManager->gameObject->Parent()->GetInChildren<AdCard>();
        // Only the card is read, as the screen beneath it has been read already.
        Reader::InEveryLanguage([&] { reader.Read(*ad.card); });
    }
}

TEST(Languages, EverySkillFits) {
    for (int gun = 0; gun < 6; ++gun) {
        Reader reader({.gun = gun});
        // The other tabs are the same for every gun: they are read open with the first, and locked with the second.
        reader.game.StartRun(gun == 0 ? 11 : 0);
        reader.ReadAfter({KeyTab});
        const UpgradeDialog& tree = Get<UpgradeDialog>();
        // The loop never sets the tab itself: it relies on E, pressed at the end of each pass, to
        // change the selected one.
        for (size_t tab = 0; tab < (gun == 0 ? tree.SkillTabs.size() : 1); ++tab) {
            Reader::InEveryLanguage([&] {
                for (const SkillWidget* node : tree.selectedTabWidget->skillsWidgets) {
                    if (!node->gameObject->ActiveInHierarchy()) continue;
                    // The selection is checked after Read, whose step gives the tree an update to
                    // take it up. Inactive nodes are skipped above because they are not on show.
                    node->button->Select();
                    reader.Read();
                    EXPECT_EQ(tree.selectedSkill, node);
                }
            });
            reader.ReadAfter({KeyE});
        }
        if (gun == 1) reader.ReadAfter({KeyQ, KeyQ});
    }
}

TEST(Languages, TheHudItsPromptsAndTheOptionsFit) {
    Reader reader({.profile = Profile::Maxed});
    Harness& game = reader.game;
    game.StartRun();
    const Vec3 here = ThisRun().playerBehaviour->Position();
    // The four totems stand 1.5 from the player on four different sides, so that all are close by
    // at once.
    ThisRun().chestPool->TakeAt<DamageTotem>(here + kRight * 1.5F).Setup();
    ThisRun().chestPool->TakeAt<FireTotem>(here - kRight * 1.5F).Setup();
    ThisRun().chestPool->TakeAt<FrostTotem>(here + kForward * 1.5F).Setup();
    ThisRun().chestPool->TakeAt<MysticTotem>(here - kForward * 1.5F).Setup();
    game.Run(1.5F);
    Get<WorldDialog>().floatingTextPool->Take<ResourceInteractionInfoWidget>();
    Get<WorldDialog>().ShowResourceGrappleLimitText(ThisRun().playerBehaviour->gameObject);
    reader.ReadAll();

    ThisRun().dayNightManager->StartNight();
    reader.ReadAfter({KeyP});
    // Down and Enter lead from the pause menu to the options, which the loop below expects to be
    // open at the start of each pass. Escape has to return there every time.
    reader.ReadAfter({KeyDown, KeyEnter});
    const MainOptionsDialog& options = Get<MainOptionsDialog>();
    for (const UIButton* page :
         {options.graphicsButton, options.audioButton, options.controlsButton, options.languageButton}) {
        ASSERT_TRUE(options.Opened());
        game.Click(*page->gameObject);
        game.Run(0.3F);
        EXPECT_FALSE(options.Opened());
        reader.ReadAll();
        game.Press(KeyEscape);
        game.Run(0.3F);
    }
    // One Escape for the options and one for the pause menu, so that the night runs on during the
    // wait that follows.
    reader.ReadAfter({KeyEscape, KeyEscape});
    game.Run(5);
    ThisRun().enemyManager->ForceKillAllEnemies();
    game.Run(2.1F);
    reader.ReadAll();
}

TEST(Languages, TheTutorialFits) {
    Reader reader({.profile = Profile::Fresh});
    Harness& game = reader.game;
    // Puts the player at the given distance from the highlighted resource, on the line through the
    // origin. The marker is looked up on each call, as it stands at the wood first and at the
    // stone later.
    const auto goToMarker = [](float distance) {
        const Vec3 place = Flat(FindInScene<TutorialResourceHighlight>()->Position());
        ThisRun().playerBehaviour->gameObject->SetPosition(place + Direction(place, kZero) * distance);
    };
    game.StartRun();
    game.Run(1);
    reader.ReadAll();
    // The same moment is read again after touch and after gamepad input, since prompts can depend
    // on the device in use. The key press at the end returns to the keyboard, which turns the
    // tutorial pages.
    game.Tap(Vec2{2, 300});
    reader.ReadAll();
    game.ConnectGamepad();
    reader.ReadAfter({PadWest});
    game.Press(KeyD);

    reader.ReadTutorial<WoodHarvestTutorialDialog>();
    goToMarker(1.5F);
    ASSERT_TRUE(game.RunUntil([] { return ThisRun().Wood->Amount >= 2; }));
    reader.ReadAll();
    reader.ReadTutorial<StoneHarvestTutorialDialog>();
    goToMarker(1.7F);
    ASSERT_TRUE(game.RunUntil([] { return ThisRun().Stone->Amount >= 2; }));
    reader.ReadAll();
    ASSERT_TRUE(game.RunUntil([] { return Get<BackpackTutorialDialog>().Opened(); }));
    game.Run(0.8F);
    reader.ReadAll();
    reader.ReadAfter({KeySpace, KeyEscape});
    game.Run(3);
    reader.ReadAll();
    game.Run(8);

    game.RunUntil([] { return ThisRun().dayNightManager->DayIndex == 0; });
    // Night is started by hand instead of being waited for, and the enemies are killed by hand
    // below, so the tutorial moves on without a fight.
    ThisRun().dayNightManager->StartNight();
    reader.ReadTutorial<FirstNightTutorialDialog>();
    game.Run(5);
    ThisRun().enemyManager->ForceKillAllEnemies();
    reader.ReadTutorial<ChunkUnlockTutorialDialog>();
    // Unlocks the locked tile nearest to (4, 0, 0). An unlocked tile counts as 1000000 away: one
    // at distance 0 still loses to a locked one at distance 3. Without that, a tile already open
    // could be picked. The list must not be empty, as the result is dereferenced.
    const auto& tiles = ThisRun().mapGenerator->Tiles();
    (*std::ranges::min_element(tiles, {}, [](const UnlockableChunk* tile) {
        return tile->IsUnlocked ? 1e6F : Distance(tile->Position(), {4, 0, 0});
    }))->SetUnlocked(true);
    reader.ReadTutorial<ChestTutorialDialog>();
}

TEST(Languages, TheEndScreensFit) {
    // The first hero loses; each hero wins a chapter, and with it the next one and the special skill.
    for (int run = -1; run < 8; ++run) {
        // Runs -1 and 0 both use hero 0, first losing and then winning; runs 1 to 7 use the hero
        // of the same number.
        const int hero = std::max(run, 0);
        Reader reader({.character = hero});
        reader.game.RunToMenu();
        // Makes the chapter about to be played the last open one, so that winning it has a next
        // one to open. The save is changed before the run starts.
        Save().unlockedDifficultyIndex = hero;
        std::erase(Save().completedTutorials, Constants::SkillUnlockTutorial);
        reader.game.StartRun(hero);
        Get<GameEndDialog>().Open(run >= 0);
        ASSERT_TRUE(reader.game.RunUntil(TallyOver));
        reader.game.Run(3);
        reader.ReadAll();
    }
}

}  // namespace
}  // namespace game::menu_tests
