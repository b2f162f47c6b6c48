/*
 * Starts the application's shared state and looks after it: tables, save records, language, pause
 * and services. Init loads the tables first, since the later checks read them through Database,
 * then the two records, the language and the repairs to the save, and finally finds and starts the
 * services. Most of this state is static, so other code reaches it without holding the object;
 * Database, however, points into the object and is valid only as long as it lives.
 */
#include "app/frame/App.h"

#include "app/data/DatabaseLoader.h"
#include "app/frame/Constants.h"
#include "app/frame/Extensions.h"
#include "app/frame/LoadingCurtain.h"
#include "app/saves/DataManager.h"
#include "app/sound/PostEffects.h"
#include "app/sound/SoundManagers.h"
#include "engine/core/Localization.h"
#include "engine/platform/Screen.h"

namespace game {
namespace {

// Maps a system language to a supported code by the part before the dash. "de-AT" becomes "de",
// and "pt-PT" becomes "pt-BR", because only the first two letters of a code are compared. Chinese
// is settled separately by region or script, and anything unmatched falls back to English.
std::string_view LanguageFor(std::string_view systemLanguage) {
    using namespace LanguageConstants;
    const std::string_view language = systemLanguage.substr(0, systemLanguage.find('-'));
    if (language == "zh") {
        const bool traditional = Extensions::Contains(std::array{"zh-TW", "zh-HK", "zh-MO", "zh-Hant"}, systemLanguage);
        return traditional ? chinese_traditional : chinese_simplified;
    }
    for (const auto code :
         {dutch, french, german, japanese, korean, polish, portuguese_brazilian, russian, european_spanish}) {
        if (code.substr(0, 2) == language) return code;
    }
    return english;
}

const CharacterStat* FindStatIgnoringCase(const CharacterConfig& character, std::string_view name) {
    for (const CharacterStat& stat : character.characterStat) {
        const std::string& member = NameOf(stat.statName);
        // Equal length turns the containment test into equality without regard to case; without
        // it, a mere part of a name would match.
        if (member.size() == name.size() && Extensions::ContainsNoCase(member, name)) return &stat;
    }
    return nullptr;
}

}  // namespace

bool App::DebugEnabled = false;
const DatabaseConfig* App::Database = nullptr;
Ref<LoadingCurtain> App::LoadingCurtain;
Ref<SoundManager> App::SoundManager;
Ref<PostProcessingManager> App::PostProcessingManager;
SettingsSaveData App::settingsSaveData;
GameSaveData App::gameSaveData;
Event<bool> App::OnGamePausedChanged;

const AudioDB& Sounds() {
    // Static, so that the reference stays valid after the return. Callers get default sounds until
    // the tables are loaded.
    static constexpr AudioDB kBeforeLoading;
    return App::Database ? App::Database->audioDB : kBeforeLoading;
}

// The pointer aims at this object's own member, which is about to go.
App::~App() { Database = nullptr; }

bool App::Init() {
    try {
        database = LoadDatabase(Engine::Current().setup.assetFolder / "data");
    } catch (const DataError& error) {
        Log::Error("The game's data is faulty: {}", error.what());
        Engine::Current().Quit(1);
        // Start then returns early, so no scene is handed to its controller.
        return false;
    }
    Database = &database;

    // Both are read before either is written back: a write that came first could put a record that is still to
    // be found damaged or missing into the backup, in place of the good copy there.
    settingsSaveData = DataManager::LoadRawData<SettingsSaveData>();
    gameSaveData = DataManager::LoadRawData<GameSaveData>();
    DataManager::SaveData(settingsSaveData);
    DataManager::SaveData(gameSaveData);
    // The video options apply the rest, but only once the menu is there.
    Use<Screen>().fullScreen = settingsSaveData.screenIndex == 0;
    // Reads the old flag and sets it in one step. While it was unset, the system language decides;
    // afterwards the saved one does.
    const bool chosen = std::exchange(settingsSaveData.languageAutoSelected, true);
    SetLanguage(chosen ? settingsSaveData.language : LanguageFor(Engine::Current().setup.systemLanguage));
    // The reset comes before the check, so the levels checked are those that will really be used.
    CreateNewSaveIfNeeded();
    CheckIsUpgradesValid();

    // The curtain's object is inactive whenever it is not showing, so a plain search could miss
    // it.
    LoadingCurtain = gameObject->GetInChildren<game::LoadingCurtain>(Search::IncludeInactive);
    PostProcessingManager = gameObject->GetInChildren<game::PostProcessingManager>();
    SoundManager = gameObject->GetInChildren<game::SoundManager>();
    SoundManager->Init();
    PostProcessingManager->Init();
    return true;
}

// Pauses are not counted: calling this twice still takes only one ResumeGame to undo. Dialogs that
// share a pause therefore leave through UIManager::ResumeGameAfter.
void App::PauseGame() {
    paused = true;
    Time::SetScale(0);
    OnGamePausedChanged.Raise(true);
}

void App::ResumeGame() {
    paused = false;
    Time::SetScale(1);
    OnGamePausedChanged.Raise(false);
}

void App::SetLanguage(std::string_view languageCode) {
    auto& localization = Use<Localization>();
    localization.SetLanguage(languageCode);
    // Compares and stores the code that Localization reports back, not the one asked for. An
    // unchanged language causes no write.
    if (localization.Language() == settingsSaveData.language) return;
    settingsSaveData.language = localization.Language();
    DataManager::SaveData(settingsSaveData);
}

void App::CreateNewSaveIfNeeded() {
    if (Extensions::Contains(gameSaveData.completedTutorials, Constants::StoneHarvestTutorial)) return;
    // Clears the whole record, including the tutorial steps already done: a save with only
    // WoodHarvestTutorial starts again from nothing.
    gameSaveData = {};
    DataManager::SaveData(gameSaveData);
}

// Names that this version does not know are kept: they may belong to another.
void App::CheckIsUpgradesValid() {
    // Lowers saved levels that exceed what the table offers: a level of 7 becomes 5 if the
    // statistic has 5 levels. The record is written only if something changed.
    bool changed = false;
    for (CharacterStatSaveData& entry : gameSaveData.characterStatsUpgrades) {
        const auto character =
            std::ranges::find(Database->characters, entry.characterName, &CharacterConfig::displayName);
        if (character == Database->characters.end()) continue;
        for (StatSaveData& saved : entry.statsData) {
            const CharacterStat* stat = FindStatIgnoringCase(*character, saved.statName);
            if (!stat || saved.level <= stat->upgradeLevelsAmount) continue;
            saved.level = stat->upgradeLevelsAmount;
            changed = true;
        }
    }
    if (changed) DataManager::SaveData(gameSaveData);
}

// Before Init has found the curtain, the answer is false.
bool App::IsSwitchingScene() { return LoadingCurtain && LoadingCurtain->gameObject->ActiveSelf(); }

}  // namespace game
