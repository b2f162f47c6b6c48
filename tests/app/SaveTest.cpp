/*
 * Checks that saved progress and settings survive restarts, damaged or unreadable files and failed
 * writes. A test boots the game on its own data folder, changes the records through App and
 * DataManager or puts raw text into Preferences, restarts, and compares what was loaded, kept
 * aside and logged. The store is one JSON file with a backup beside it that holds the previous
 * write, so the order and number of writes decide which copy a restart can fall back on. App's
 * records and the Preferences service are shared state that a restart loads anew, and errors
 * gather in the harness until TakeErrors empties the list.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "app/frame/App.h"
#include "app/frame/Constants.h"
#include "app/frame/Extensions.h"
#include "app/saves/DataManager.h"
#include "app/saves/SaveFormat.h"
#include "engine/core/Json.h"
#include "engine/core/Localization.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "support/Harness.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// A bare member without braces, to be spliced into a record with fmt. Without this step in the
// list a start drops the progress, so tests that expect values to survive must include it.
constexpr const char* kTutorialDone = R"("completedTutorials": ["StoneHarvestTutorial"])";

/// Boots as far as the loaded records.
struct Booted : Harness {
    explicit Booted(HarnessOptions options) : Harness(std::move(options)) { Step(); }
    // The text goes in before the boot, so the very first load already meets it. The callback
    // holds its own copy of the text but just the pointer to the key, which suits the literals
    // passed here.
    Booted(const char* key, const std::string& text)
        : Booted({.profile = Profile::Fresh, .beforeBoot = [key, text] { Use<Preferences>().SetString(key, text); }}) {}
    // Tests use the callback to alter or remove files between two runs. The extra Step matches the
    // constructor, so a rebooted game has come as far as a newly built one.
    void Reboot(const Callback& whileOff = {}) {
        Restart(whileOff);
        Step();
    }
    // Counts and empties in one go, so the next count covers new errors alone. Read the texts
    // first, as references into the list are dead afterwards.
    size_t TakeErrors() { return std::exchange(errors, {}).size(); }
    // The suffix follows the whole file name: ".bak" gives preferences.json.bak.
    fs::path File(const std::string& suffix = "") const { return DataFolder() / ("preferences.json" + suffix); }
};

// Parses twice, because the store keeps each record as a string that is itself JSON. The key must
// exist and hold a string. Fields come out in stored order, each followed by a space, which is why
// the expected texts end in one.
std::string StoredFields(const fs::path& file, std::string_view key) {
    const Json store = Json::Parse(ReadFile(file).value()).value();
    const Json record = Json::Parse(*store.Find(key)->As<std::string>()).value();
    std::string fields;
    for (const auto& [name, value] : *record.As<Json::Members>()) fields += name + "=" + value.Dump() + " ";
    return fields;
}

TEST(Saves, TheFirstStartStoresBothRecordsWithTheirDefaults) {
    // Italian is not offered, so the settings record below is expected to hold "en" with
    // languageAutoSelected still false.
    const Booted game({.profile = Profile::Fresh, .systemLanguage = "it-IT"});
    // Comparing the whole text means that a field added, renamed, moved or given another default
    // fails here.
    EXPECT_EQ(StoredFields(game.File(), "GameSaveData"),
              "collectedCoins=0 completedTutorials=[] unlockedCharacters=[] unlockedGuns=[] unlockedSkills=[] "
              "newUnlockedSkillName=\"\" unlockedDifficulties=[] unlockedDifficultyIndex=0 characterStatsUpgrades=[] "
              "gunStatsUpgrades=[] ");
    EXPECT_EQ(StoredFields(game.File(), "SettingsSaveData"),
              "refreshRateIndex=-1 resolutionIndex=-1 screenIndex=0 vsyncIndex=0 showFps=0 shadowQuality=2 "
              "antiAliasingIndex=2 renderScale=1 autoShot=1 masterVolume=1 effectsVolume=1 musicVolume=1 uiVolume=1 "
              "vibrationAmount=1 language=\"en\" languageAutoSelected=false ");
}

// Both profiles earn the same 70 coins and two upgrade levels, yet after the restart the fresh one
// is back at 0 and 0, while the starter one still has 70 and 2.
TEST(Saves, ProgressOnlyLastsOnceTheHarvestTutorialIsDone) {
    for (const Profile profile : {Profile::Fresh, Profile::Starter}) {
        Booted game({.profile = profile});
        App::gameSaveData.collectedCoins = 70;
        for (int i = 0; i < 2; ++i) App::gameSaveData.UpgradeStatByOneLevel("REVOLVER", GunStatName::GUN_STAT_DAMAGE);
        DataManager::SaveData(App::gameSaveData);
        game.Reboot();
        const bool kept = profile == Profile::Starter;
        EXPECT_EQ(App::gameSaveData.collectedCoins, kept ? 70 : 0);
        EXPECT_EQ(App::gameSaveData.GetGunStatCurrentUpgradeLevel("REVOLVER", GunStatName::GUN_STAT_DAMAGE),
                  kept ? 2 : 0);
    }
}

TEST(Saves, TheSystemLanguageIsOnlyAskedUntilOneIsSaved) {
    // A region without its own translation falls to a sibling (es-MX to es-ES), a bare language
    // gets a set region (pt to pt-BR), zh-HK takes the zh-TW text, and a language not offered
    // becomes "en".
    const std::pair<const char*, const char*> cases[] = {{"de-AT", "de"},    {"pt", "pt-BR"}, {"es-MX", "es-ES"},
                                                         {"zh-HK", "zh-TW"}, {"zh", "zh-CN"}, {"it", "en"}};
    for (const auto& [system, expected] : cases) {
        Booted game({.systemLanguage = system});
        EXPECT_EQ(Use<Localization>().Language(), expected);
        // The system language stays the same over the restart, so getting "ko" back shows that the
        // saved choice wins over it.
        App::SetLanguage("ko");
        game.Reboot();
        EXPECT_EQ(Use<Localization>().Language(), "ko");
    }
    // The stored language is a path leading to another data file. It must not be taken as a
    // language name, and the game ends up in English.
    const Booted game("SettingsSaveData", R"({"language": "../data/guns", "languageAutoSelected": true})");
    EXPECT_EQ(Use<Localization>().Language(), "en");
}

TEST(Saves, LevelsAreClampedAndUnknownNamesKept) {
    // In a fmt pattern a doubled brace gives a single one, so "{{{}" is an opening brace followed
    // by the inserted text.
    const Booted game("GameSaveData", fmt::format(R"({{{}, "characterStatsUpgrades": [
        {{"characterName": "NOBODY", "statsData": [{{"statName": "MAX_HEALTH", "level": 99}}]}},
        {{"characterName": "SHERIFF", "statsData": [{{"statName": "LUCK", "level": 99}}, {{"statName": "move_speed", "level": 99}}]}}]}})",
                                                  kTutorialDone));
    const auto stored = DataManager::LoadRawData<GameSaveData>().characterStatsUpgrades;
    // A level is cut down only where both names are known. NOBODY's 99 stays, and so does
    // SHERIFF's 99 for LUCK, since there is no maximum to hold them against.
    EXPECT_EQ(stored.at(0).statsData.at(0).level, 99);
    EXPECT_EQ(stored.at(1).statsData.at(0).level, 99);
    // The name "move_speed" is matched regardless of case, and its 99 comes down to the number of
    // upgrade levels in the database. This relies on the first character there being SHERIFF.
    EXPECT_EQ(stored.at(1).statsData.at(1).level,
              App::Database->characters[0].GetCharacterStat(CharacterStatName::MOVE_SPEED).upgradeLevelsAmount);
}

TEST(Saves, AFieldOfTheWrongTypeTakesItsDefaultWhileTheRestLoads) {
    const std::string text = fmt::format(
        R"({{"collectedCoins": "many", {}, "unlockedGuns": [3, "GATLING"], "unlockedDifficultyIndex": 2, "new": 1}})",
        kTutorialDone);
    Booted game("GameSaveData", text);
    EXPECT_EQ(App::gameSaveData.collectedCoins, 0);
    // A bad item costs the list that item alone: the 3 is dropped and "GATLING" stays.
    EXPECT_EQ(App::gameSaveData.unlockedGuns, std::vector<std::string>{"GATLING"});
    EXPECT_EQ(App::gameSaveData.unlockedDifficultyIndex, 2);
    // The full original text is kept under a numbered key, so what the load had to drop can still
    // be recovered.
    EXPECT_EQ(Use<Preferences>().GetString("GameSaveData.damaged-1"), text);
    // The coins and the gun list are both faulty, but a record is reported once, not per field.
    EXPECT_EQ(game.TakeErrors(), 1U);
}

TEST(Saves, DamageIsKeptAsideAndTheBackupTakesOver) {
    Booted game({});
    for (const std::string number : {"1", "2"}) {
        // Each round adds 5, so a value left over from the round before cannot pass for the
        // recovered one.
        App::gameSaveData.collectedCoins += 5;
        const int coins = App::gameSaveData.collectedCoins;
        DataManager::SaveData(App::gameSaveData);
        Use<Preferences>().SetString("GameSaveData", "{cut off " + number);
        game.Reboot();
        EXPECT_EQ(App::gameSaveData.collectedCoins, coins);

        // The number differs in each round, so the store has a change to write. The next restart
        // needs that, because the main file is about to be overwritten and the backup must hold a
        // whole record by then.
        Use<Preferences>().SetInt("anything", coins);
        // Opening the stream empties the file, so the rubbish is its entire content. The temporary
        // stream closes at the end of the statement, before the game starts again.
        game.Reboot([&] { std::ofstream(game.File()) << "rubbish " << number; });
        EXPECT_EQ(App::gameSaveData.collectedCoins, coins);
        // One error for the cut record and one for the rubbish file.
        EXPECT_EQ(game.TakeErrors(), 2U);
    }
    // The second round must not overwrite the copies of the first. Copies of a damaged file lie
    // beside it, while copies of a damaged record are keys inside the store, so those also had to
    // come through the loss of the main file by way of the backup.
    for (const std::string number : {"1", "2"}) {
        EXPECT_EQ(ReadFile(game.File(".damaged-" + number)), "rubbish " + number);
        EXPECT_EQ(Use<Preferences>().GetString("GameSaveData.damaged-" + number), "{cut off " + number);
    }
}

TEST(Saves, AFileThatCannotBeReadIsMovedAsideWithItsReasonAndTheBackupTakesOver) {
    struct Case {
        // The system's own wording for the failure, expected in the log line after the path.
        const char* reason;
        Function<void(const fs::path&)> spoil;
        // Makes the file that was moved aside readable again, so its content can be checked. Empty
        // where nothing needs undoing.
        Function<void(const fs::path&)> mend;
    };
    std::vector<Case> cases = {{"Is a directory",
                                [](const fs::path& file) {
                                    // The file has to go first, as no folder can be created under
                                    // its name. The nested note later shows that the folder was
                                    // moved with its content.
                                    fs::remove(file);
                                    fs::create_directories(file / "kept");
                                    std::ofstream(file / "kept" / "note") << "kept";
                                },
                                {}}};
    // Root reads whatever the permissions say.
    if (geteuid() != 0) {
        cases.push_back({"Permission denied", [](const fs::path& file) { fs::permissions(file, fs::perms::none); },
                         [](const fs::path& file) { fs::permissions(file, fs::perms::owner_all); }});
    }
    for (const Case& each : cases) {
        SCOPED_TRACE(each.reason);
        Booted game({});
        App::gameSaveData.collectedCoins = 345;
        DataManager::SaveData(App::gameSaveData);
        // Two saves with different coins tell the copies apart: the file holds 400 and the backup
        // 345, so 345 after the restart proves that the backup was used.
        App::gameSaveData.collectedCoins = 400;
        DataManager::SaveData(App::gameSaveData);
        const std::string held = ReadFile(game.File()).value();
        game.Reboot([&] { each.spoil(game.File()); });

        ASSERT_EQ(game.errors.size(), 1U);
        // A reference into the error list, valid until TakeErrors below empties it.
        const std::string& line = game.errors[0];
        for (const std::string& said : {game.File().string() + " cannot be read: " + each.reason,
                                        "kept as " + game.File(".unreadable-1").string()}) {
            EXPECT_NE(line.find(said), std::string::npos) << line;
        }
        // A file that cannot be opened may be perfectly whole, so the message must not call it
        // damaged.
        EXPECT_EQ(line.find("damaged"), std::string::npos) << line;
        EXPECT_EQ(game.TakeErrors(), 1U);
        EXPECT_EQ(App::gameSaveData.collectedCoins, 345);
        // The path must be free again and hold a newly written file, otherwise later saves would
        // meet the same obstacle.
        EXPECT_TRUE(fs::is_regular_file(game.File())) << "the game cannot save";
        if (each.mend) {
            each.mend(game.File(".unreadable-1"));
            EXPECT_EQ(ReadFile(game.File(".unreadable-1")), held);
        } else {
            EXPECT_EQ(ReadFile(game.File(".unreadable-1") / "kept" / "note"), "kept");
        }
        // A start without errors shows that the recovered record was written back.
        game.Reboot();
        EXPECT_EQ(App::gameSaveData.collectedCoins, 345);
        EXPECT_EQ(game.TakeErrors(), 0U);
    }
}

// What both records hold, as stored.
std::string Records() {
    return SaveFormat::Write(App::gameSaveData).Dump() + SaveFormat::Write(App::settingsSaveData).Dump();
}

TEST(Saves, ARecordDamagedInAnyFieldIsTakenFromAWholeBackupAndKept) {
    struct Case {
        // The preferences key that gets the damaged text. The copy kept aside is looked up under
        // the same key with ".damaged-1" added.
        const char* key;
        std::string damaged;
        // Whole, but as an older version wrote it, so that the start rewrites it.
        const char* olderSettings = nullptr;
    };
    const std::string wholeProgress = fmt::format(R"({{"collectedCoins": 345, {}}})", kTutorialDone);
    // Half of the text ends in the middle of the object, as a write cut short would leave it.
    const std::string cutProgress = wholeProgress.substr(0, wholeProgress.size() / 2);
    const Case cases[] = {
        {"GameSaveData", R"({"collectedCoins": 12, "completedTutorials": "StoneHarvestTutorial"})"},
        {"GameSaveData", R"({"collectedCoins": 12, "completedTutorials": 3})"},
        {"GameSaveData", R"({"collectedCoins": 12, "completedTutorials": {"StoneHarvestTutorial": true}})"},
        {"GameSaveData", fmt::format(R"({{"collectedCoins": 12, {}, "unlockedGuns": ["GATLING", 3]}})", kTutorialDone)},
        {"GameSaveData", cutProgress},
        {"GameSaveData", cutProgress, R"({"autoShot": 0, "masterVolume": 0.25, "languageAutoSelected": true})"},
        {"SettingsSaveData", R"({"masterVolume": "loud", "autoShot": 1})"},
        {"SettingsSaveData", R"({"masterVolume": 0.25, "autoShot": 0, "langu)"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.damaged);
        Booted game({});
        App::gameSaveData.collectedCoins = 345;
        App::settingsSaveData.masterVolume = 0.25F;
        App::settingsSaveData.autoShot = 0;
        DataManager::SaveData(App::gameSaveData);
        DataManager::SaveData(App::settingsSaveData);
        // Taken while both records are whole. Each later start must give exactly this text,
        // including the case with older settings, which carry the same volume of 0.25 and autoShot
        // of 0.
        const std::string saved = Records();
        Use<Preferences>().SetString(each.key, each.damaged);
        if (each.olderSettings) Use<Preferences>().SetString("SettingsSaveData", each.olderSettings);
        // Both changes go out in a single write, so the backup still holds the whole records saved
        // above. A flush after each would push the damaged text into the backup.
        Use<Preferences>().Flush();

        // The third start has only the backup file to go on.
        for (int start = 1; start <= 3; ++start) {
            SCOPED_TRACE(start);
            game.Reboot([&] {
                if (start == 3) fs::remove(game.File());
            });
            EXPECT_EQ(App::gameSaveData.collectedCoins, 345);
            EXPECT_TRUE(Extensions::Contains(App::gameSaveData.completedTutorials, Constants::StoneHarvestTutorial));
            EXPECT_EQ(Records(), saved);
            if (start == 1) {
                ASSERT_EQ(game.errors.size(), 1U);
                EXPECT_NE(game.errors[0].find("the backup's copy is used"), std::string::npos) << game.errors[0];
                EXPECT_EQ(Use<Preferences>().GetString(std::string(each.key) + ".damaged-1"), each.damaged);
            }
            // The first start repairs the stored record, so the later ones have nothing to report,
            // not even the third with its main file gone.
            EXPECT_EQ(game.TakeErrors(), start == 1 ? 1U : 0U);
        }
    }
}

TEST(Saves, WithoutAWholeBackupWhatCanBeReadIsKeptAndMissingFieldsAreNoDamage) {
    struct Case {
        const char* stored;
        const char* backup;
        int coins;
        const char* logged;  // null when nothing is
    };
    // A partly readable file copy wins over a partly readable backup (80, not 30). A missing field
    // is no damage, so nothing is reported. "[80]" is valid JSON but no record, so the backup
    // gives 30, and if that is no record either, the coins start at 0.
    const Case cases[] = {
        {R"({"collectedCoins": 80, "unlockedGuns": "GATLING"})", R"({"collectedCoins": 30, "unlockedGuns": 5})", 80,
         "what could be read of it is used"},
        {R"({"collectedCoins": 80})", R"({"collectedCoins": 30, "unlockedGuns": ["GATLING"]})", 80, nullptr},
        {"[80]", R"({"collectedCoins": 30, "unlockedGuns": 5})", 30, "the backup's copy is used"},
        {"[80]", "[30]", 0, "a new record is used"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.stored);
        Booted game({.bootGame = false});
        auto& preferences = Use<Preferences>();
        // The backup text goes first: the second flush writes the stored text to the file and
        // leaves the earlier one as the backup.
        for (const char* text : {each.backup, each.stored}) {
            preferences.SetString("GameSaveData", text);
            preferences.Flush();
        }
        game.Reboot();
        EXPECT_EQ(DataManager::LoadRawData<GameSaveData>().collectedCoins, each.coins);
        ASSERT_EQ(game.errors.size(), each.logged ? 1U : 0U);
        if (each.logged) EXPECT_NE(game.errors[0].find(each.logged), std::string::npos) << game.errors[0];
        game.TakeErrors();
    }
}

/// Boots again on a preferences file that holds `stored` as progress, beside a backup file that holds `backup`. The two
/// texts must differ, as a value that does not change is not written again.
struct BootedOnPair : Booted {
    BootedOnPair(const std::string& stored, const std::string& backup) : Booted({.profile = Profile::Fresh}) {
        // Order matters, as the second write turns the first into the backup file.
        for (const std::string& text : {backup, stored}) {
            Use<Preferences>().SetString("GameSaveData", text);
            Use<Preferences>().Flush();
        }
        Reboot();
    }
};

// Every step, in the order the game lists them.
std::vector<std::string> EveryTutorial() {
    using namespace Constants;
    std::vector<std::string> steps;
    // Tests compare whole lists with this one, so a step added to the game must also be added
    // here, in the game's order.
    for (const std::string_view step : {WoodHarvestTutorial, StoneHarvestTutorial, FirstNightTutorial, BackpackTutorial,
                                        ChestTutorial, ChunkUnlockTutorial, MovementTutorial, SkillUnlockTutorial}) {
        steps.emplace_back(step);
    }
    return steps;
}

TEST(Saves, AnUnreadableTutorialListCountsAsDoneBesideProgressAtEveryStart) {
    constexpr const char* kProgress =
        R"("collectedCoins": 80, "unlockedGuns": ["GATLING"], "unlockedDifficultyIndex": 3)";
    // Neither copy has a readable list: one holds a number, the other a plain string. Without a
    // list the start would treat the player as new and drop the 80 coins, so all steps are
    // expected as done.
    BootedOnPair game(fmt::format(R"({{{}, "completedTutorials": 3}})", kProgress),
                      fmt::format(R"({{{}, "completedTutorials": "StoneHarvestTutorial"}})", kProgress));
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        if (start == 2) game.Reboot();
        EXPECT_EQ(App::gameSaveData.collectedCoins, 80);
        EXPECT_EQ(App::gameSaveData.unlockedGuns, std::vector<std::string>{"GATLING"});
        EXPECT_EQ(App::gameSaveData.unlockedDifficultyIndex, 3);
        EXPECT_EQ(App::gameSaveData.completedTutorials, EveryTutorial());
        if (start == 1) {
            ASSERT_EQ(game.errors.size(), 1U);
            EXPECT_NE(
                game.errors[0].find("what could be read of it is used. Its tutorial list cannot be read, and as "
                                    "the record holds progress beyond a new one, every tutorial is taken as done"),
                std::string::npos)
                << game.errors[0];
            EXPECT_EQ(Use<Preferences>().GetString("GameSaveData.damaged-1"),
                      fmt::format(R"({{{}, "completedTutorials": 3}})", kProgress));
        }
        EXPECT_EQ(game.TakeErrors(), start == 1 ? 1U : 0U);
    }
}

TEST(Saves, AnUnreadableTutorialListKeepsAnyProgressAndBeginsAfreshWithout) {
    struct Case {
        const char* progress;  // the members beside the tutorial list, in both files
        bool kept;
        const char* stored = nullptr;  // when the file holds no record at all
    };
    // Nearly every kept case has a single field above its default, to show that this field alone
    // counts as progress. Zero coins, empty lists and an upgrade at level 0 do not count. Where
    // the file holds just an array, the backup's members decide.
    const Case cases[] = {
        {R"("collectedCoins": 1)", true},
        {R"("unlockedDifficultyIndex": 1)", true},
        {R"("unlockedDifficulties": ["Hard"])", true},
        {R"("unlockedCharacters": ["RANGER"])", true},
        {R"("unlockedGuns": ["CROSSBOW"])", true},
        {R"("unlockedSkills": ["SPECIAL_ARROW_RAIN"])", true},
        {R"("characterStatsUpgrades": [{"characterName": "SHERIFF", "statsData": [{"statName": "LUCK", "level": 1}]}])",
         true},
        {R"("gunStatsUpgrades": [{"gunName": "REVOLVER", "statsData": [{"statName": "GUN_STAT_DAMAGE", "level": 2}]}])",
         true},
        {R"("collectedCoins": 40)", true, "[40]"},
        {R"("collectedCoins": 0, "unlockedGuns": [], "unlockedDifficultyIndex": 0)", false},
        {R"("gunStatsUpgrades": [{"gunName": "REVOLVER", "statsData": [{"statName": "GUN_STAT_DAMAGE", "level": 0}]}])",
         false},
        {R"("collectedCoins": 0)", false, "[0]"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.progress);
        const std::string damaged =
            fmt::format(R"({{{}, "completedTutorials": [3, "MovementTutorial"]}})", each.progress);
        BootedOnPair game(each.stored ? each.stored : damaged,
                          fmt::format(R"({{{}, "completedTutorials": 7}})", each.progress));
        GameSaveData expected;
        // A record that is not kept is expected to equal a new one, so the expected value stays at
        // its defaults.
        if (each.kept) {
            bool ignored = false;
            SaveFormat::Read(Json::Parse(fmt::format("{{{}}}", each.progress)).value(), expected, ignored);
            // What could be read of the list comes first; the backup's holds nothing readable.
            if (!each.stored) expected.completedTutorials = {"MovementTutorial"};
            // The missing steps are added behind those already read, without repeats:
            // "MovementTutorial" comes first, then the other seven in the game's order.
            for (const std::string& step : EveryTutorial()) {
                if (!Extensions::Contains(expected.completedTutorials, step))
                    expected.completedTutorials.push_back(step);
            }
        }
        // The settings half is the same on both sides, so this compares the progress record alone.
        EXPECT_EQ(Records(), SaveFormat::Write(expected).Dump() + SaveFormat::Write(App::settingsSaveData).Dump());
        ASSERT_EQ(game.errors.size(), 1U);
        const char* logged = each.kept ? "holds progress beyond a new one, every tutorial is taken as done"
                                       : "holds no progress beyond a new one, the game begins afresh";
        EXPECT_NE(game.errors[0].find(logged), std::string::npos) << game.errors[0];
        game.TakeErrors();
    }
}

// How often the log holds `text`.
size_t TimesLogged(const Booted& game, std::string_view text) {
    const std::string log = ReadFile(game.DataFolder() / "log.txt").value_or("");
    size_t times = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++times;
    return times;
}

TEST(Saves, AMissingOrUnreadableTutorialListTakesTheOtherCopysListOrKeepsProgressAtBothStarts) {
    constexpr const char* kProgress =
        R"("collectedCoins": 777, "unlockedGuns": ["GATLING"], "unlockedDifficultyIndex": 3)";
    constexpr const char* kList = R"("completedTutorials": ["WoodHarvestTutorial", "StoneHarvestTutorial"])";
    const std::vector<std::string> kListed = {"WoodHarvestTutorial", "StoneHarvestTutorial"};
    struct Case {
        std::string stored;
        std::string backup;
        std::vector<std::string> tutorials;  // none when the game begins afresh
        const char* logged;
        bool error;  // a damaged text is an error; a missing list only a warning
    };
    // In the first case each copy fills the other's gaps: coins and tutorials are unreadable in
    // the file and come from the backup, while the guns come from the file because the backup has
    // a 5 there. A list missing from the file is also taken from the backup, and if neither has
    // one, progress decides.
    const Case cases[] = {
        {R"({"collectedCoins": "many", "completedTutorials": 5, "unlockedGuns": ["GATLING"], "unlockedDifficultyIndex": 3})",
         fmt::format(R"({{"collectedCoins": 777, {}, "unlockedGuns": 5, "unlockedDifficultyIndex": 3}})", kList),
         kListed, "what could be read of it is used, with collectedCoins and completedTutorials taken from the backup.",
         true},
        {fmt::format("{{{}}}", kProgress), fmt::format("{{{}, {}}}", kProgress, kList), kListed,
         "it is used, with completedTutorials taken from the backup.", false},
        {fmt::format("{{{}}}", kProgress), fmt::format(R"({{{}, "unlockedSkills": []}})", kProgress), EveryTutorial(),
         "It holds no tutorial list, and as the record holds progress beyond a new one, every tutorial is taken as "
         "done",
         false},
        // Taken as it stands, the backup's list would still have the start-up begin afresh.
        {fmt::format("{{{}}}", kProgress),
         fmt::format(R"({{{}, "completedTutorials": ["WoodHarvestTutorial"]}})", kProgress), EveryTutorial(),
         "with completedTutorials taken from the backup. Its tutorial list lacks the harvest step, and as the record "
         "holds progress beyond a new one, every tutorial is taken as done.",
         false},
        {R"({"collectedCoins": 0})",
         R"({"collectedCoins": 0, "unlockedGuns": []})",
         {},
         "It holds no tutorial list, and as the record holds no progress beyond a new one, the game begins afresh",
         false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.stored);
        BootedOnPair game(each.stored, each.backup);
        GameSaveData expected;
        // An empty list marks the case that begins afresh, where all fields keep their defaults.
        if (!each.tutorials.empty()) {
            expected.collectedCoins = 777;
            expected.unlockedGuns = {"GATLING"};
            expected.unlockedDifficultyIndex = 3;
            expected.completedTutorials = each.tutorials;
        }
        for (int start = 1; start <= 2; ++start) {
            SCOPED_TRACE(start);
            if (start == 2) game.Reboot();
            EXPECT_EQ(SaveFormat::Write(App::gameSaveData).Dump(), SaveFormat::Write(expected).Dump());
            // Still one after the second start, so the message must not pile up with each start.
            EXPECT_EQ(TimesLogged(game, each.logged), 1U) << ReadFile(game.DataFolder() / "log.txt").value_or("");
            EXPECT_EQ(game.TakeErrors(), start == 1 && each.error ? 1U : 0U);
        }
        if (each.error) EXPECT_EQ(Use<Preferences>().GetString("GameSaveData.damaged-1"), each.stored);
    }
}

TEST(Saves, AJoinedListTakesEachNameOnceAndAnItemGoesByItsNameFieldAlone) {
    // The file's copy reads in part; the backup lacks fields, so that the two are joined.
    const std::string stored = fmt::format(
        R"({{"collectedCoins": 80, {}, "unlockedGuns": [5, "GATLING", "GATLING"], "characterStatsUpgrades": [)"
        R"({{"characterName": "SHERIFF", "statsData": [{{"level": "x"}}, {{"statName": "MOVE_SPEED", "level": 2}}]}}]}})",
        kTutorialDone);
    // The coins and the tutorial list are left out, so these can come from the file's copy alone.
    const std::string backup =
        R"({"unlockedGuns": ["REVOLVER", "REVOLVER", "GATLING"], "characterStatsUpgrades": [{"characterName": )"
        R"("SHERIFF", "statsData": [{"statName": "MAX_HEALTH", "level": 1}, {"statName": "MAX_HEALTH", "level": 3}]}]})";
    BootedOnPair game(stored, backup);
    // The file's own items stand as they are.
    EXPECT_EQ(App::gameSaveData.unlockedGuns, (std::vector<std::string>{"GATLING", "GATLING", "REVOLVER"}));
    ASSERT_EQ(App::gameSaveData.characterStatsUpgrades.size(), 1U);
    const auto& stats = App::gameSaveData.characterStatsUpgrades[0].statsData;
    // The file's first stat has no name and is dropped, leaving MOVE_SPEED. The backup adds
    // MAX_HEALTH behind it, once and at level 1, because the first of two items with the same name
    // wins over the later one at level 3.
    ASSERT_EQ(stats.size(), 2U);
    EXPECT_EQ(std::pair(stats[0].statName, stats[0].level), std::pair(std::string("MOVE_SPEED"), 2));
    EXPECT_EQ(std::pair(stats[1].statName, stats[1].level), std::pair(std::string("MAX_HEALTH"), 1));
    EXPECT_EQ(game.TakeErrors(), 1U);
}

TEST(Saves, AWriteThatFailsAtAnyStepLeavesAWholeSaveAndIsTriedAgain) {
    struct Case {
        const char* step;
        const char* suffix;
        const char* linkTo;  // null puts a folder in the way
        // What Flush must return, and whether the new value is in the file right after it.
        bool saved;
    };
    // Each obstacle stops a different step. A folder at .tmp cannot be opened for writing,
    // /dev/full accepts the open but refuses the data, and /dev/null takes the data but cannot be
    // synced. A blocked backup does not stop the save itself.
    const Case cases[] = {{"open", ".tmp", nullptr, false},
                          {"write", ".tmp", "/dev/full", false},
                          {"sync", ".tmp", "/dev/null", false},
                          {"backup", ".bak", nullptr, true}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.step);
        Booted game({.bootGame = false});
        auto& preferences = Use<Preferences>();
        // Reads the file anew at each call, as the store in memory already holds the new value
        // even when the write failed.
        const auto onDisk = [&] { return Json::Parse(ReadFile(game.File()).value())->Find("coins")->AsInt(); };
        preferences.SetInt("coins", 1);
        preferences.Flush();
        const fs::path obstacle = game.File(each.suffix);
        // The cast to void gives both branches the same type, since create_symlink returns
        // nothing. The inner folder keeps the obstacle from being empty, so a plain remove cannot
        // clear it away.
        each.linkTo ? fs::create_symlink(each.linkTo, obstacle) : void(fs::create_directories(obstacle / "full"));

        preferences.SetInt("coins", 2);
        EXPECT_EQ(preferences.Flush(), each.saved);
        EXPECT_EQ(onDisk(), each.saved ? 2 : 1);
        EXPECT_EQ(game.TakeErrors(), each.saved ? 0U : 1U);

        fs::remove_all(obstacle);
        // No value is set again here, so the store itself must remember that the 2 is still
        // unwritten and write it when the game goes to the background.
        game.Push({DeviceEvent::Kind::Background});
        game.Step();
        EXPECT_EQ(onDisk(), 2);
    }
}

TEST(Saves, AFailedRenameIsReportedAndLeavesNothingBehind) {
    const Booted game({.bootGame = false});
    // A folder with content stands where the file should go, so the temporary file can be written
    // but not renamed over it.
    fs::create_directories(game.File() / "full");
    // A true result means failure here, the reverse of Flush, which returns true when the save
    // succeeded.
    EXPECT_TRUE(ReplaceFile(game.File(), "{}", game.File(".bak")));
    EXPECT_FALSE(fs::exists(game.File(".tmp")));
}

}  // namespace
}  // namespace game
