// The real game started twice on every pair of copies of a record: the preferences file's, and the backup's, which is
// the same record one purchase earlier. Either may be hurt in any field or have any form that a file can take.
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "app/frame/App.h"
#include "app/frame/Constants.h"
#include "app/frame/Extensions.h"
#include "app/saves/SaveFormat.h"
#include "engine/core/Json.h"
#include "engine/platform/Files.h"
#include "support/Harness.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using Extensions::Contains;

enum class Hurt { Unreadable, Item, Missing };
/// What a preferences file can hold under the record's key.
enum class Form { Record, NoKey, Blank, CutShort, NotRecord, NoFile };

struct Copy {
    Form form = Form::Record;
    std::vector<std::pair<std::string, Hurt>> hurts;
};

std::string Describe(const Copy& copy) {
    constexpr const char* forms[] = {"record", "no key", "blank", "cut short", "no record", "no file"};
    constexpr const char* hurts[] = {"unreadable", "one item unreadable", "missing"};
    std::string said = forms[int(copy.form)];
    for (const auto& [field, hurt] : copy.hurts) said += fmt::format(", {} {}", field, hurts[int(hurt)]);
    return said;
}

template <class T>
std::vector<std::string> FieldNames() {
    std::vector<std::string> names;
    T probe;
    SaveFormat::Fields(probe, [&](const char* name, auto& /*field*/) { names.emplace_back(name); });
    return names;
}

template <class T>
bool IsList(const std::string& field) {
    bool list = false;
    T probe;
    SaveFormat::Fields(probe, [&](const char* name, auto& value) {
        if (name == field) list = SaveFormat::List<std::remove_reference_t<decltype(value)>>;
    });
    return list;
}

/// A whole copy, each hurt alone, the copy with three hurts, and each form that holds no record.
template <class T>
std::vector<Copy> EveryCopy() {
    std::vector<Copy> copies = {{}};
    for (const std::string& field : FieldNames<T>()) {
        for (const Hurt hurt : {Hurt::Unreadable, Hurt::Item, Hurt::Missing}) {
            if (hurt != Hurt::Item || IsList<T>(field)) copies.push_back({Form::Record, {{field, hurt}}});
        }
    }
    if constexpr (std::same_as<T, GameSaveData>) {
        copies.push_back({Form::Record,
                          {{"completedTutorials", Hurt::Unreadable},
                           {"unlockedGuns", Hurt::Item},
                           {"characterStatsUpgrades", Hurt::Item}}});
    }
    for (const Form form : {Form::NoKey, Form::Blank, Form::CutShort, Form::NotRecord, Form::NoFile}) {
        copies.push_back({form});
    }
    return copies;
}

Json::Members& MembersOf(Json& json) { return std::get<Json::Members>(json.value); }

/// The text under the key, if there is one.
template <class T>
std::optional<std::string> TextOf(const T& record, const Copy& copy) {
    if (copy.form == Form::NoKey || copy.form == Form::NoFile) return std::nullopt;
    if (copy.form == Form::Blank) return " ";
    if (copy.form == Form::NotRecord) return "[900]";
    Json json = SaveFormat::Write(record);
    auto& members = MembersOf(json);
    for (const auto& [field, hurt] : copy.hurts) {
        const auto at = std::ranges::find(members, field, &Json::Members::value_type::first);
        if (hurt == Hurt::Missing) {
            members.erase(at);
        } else if (hurt == Hurt::Unreadable) {
            at->second = Json{Json::Members{}};
        } else if (auto& items = std::get<Json::Array>(at->second.value);
                   !items.empty() && items[0].As<Json::Members>()) {
            // The first bought level of the first entry.
            Json& stats = MembersOf(items[0]).at(1).second;
            MembersOf(std::get<Json::Array>(stats.value).at(0)).at(1).second = Json{std::string("x")};
        } else {
            items.insert(items.begin(), Json{5.0});
        }
    }
    const std::string text = json.Dump();
    return copy.form == Form::CutShort ? text.substr(0, text.size() / 2) : text;
}

/// A record as what can be compared field by field: single values, and the items of lists by name. A bought level
/// is an item named by its entry and stat.
struct Flat {
    std::map<std::string, std::string> singles;
    std::map<std::string, std::vector<std::string>> items;
    std::map<std::string, std::map<std::string, std::string>> levels;
};

template <class T>
Flat Flatten(const T& record) {
    Flat flat;
    Json json = SaveFormat::Write(record);
    for (auto& [field, value] : MembersOf(json)) {
        const auto* items = value.As<Json::Array>();
        if (!items) {
            flat.singles[field] = value.Dump();
            continue;
        }
        auto& names = flat.items[field];
        for (const Json& item : *items) {
            if (const auto* name = item.As<std::string>()) {
                names.push_back(*name);
                continue;
            }
            const auto& entry = *item.As<Json::Members>();
            for (const Json& stat : *entry.at(1).second.As<Json::Array>()) {
                const auto& level = *stat.As<Json::Members>();
                const std::string key =
                    *entry.at(0).second.As<std::string>() + "/" + *level.at(0).second.As<std::string>();
                names.push_back(key);
                flat.levels[field][key] = level.at(1).second.Dump();
            }
        }
    }
    return flat;
}

/// What the test knows a copy reads, from how it was made.
struct Known {
    bool record = false;
    bool whole = false;
    /// Text that the game keeps aside.
    bool damaged = false;
    Flat data;
    std::set<std::string> unread;
    /// One item of the field is unreadable: one put before the names of a list, or the first bought level.
    std::set<std::string> itemHurt;

    bool Reads(const std::string& field) const { return record && !unread.contains(field); }
    std::optional<std::string> Level(const std::string& field, const std::string& key) const {
        const auto levels = data.levels.find(field);
        if (!Reads(field) || levels == data.levels.end() || !levels->second.contains(key)) return std::nullopt;
        if (itemHurt.contains(field) && data.items.at(field).front() == key) return std::nullopt;
        return levels->second.at(key);
    }
};

template <class T>
Known Know(const T& record, const Copy& copy) {
    Known known{.record = copy.form == Form::Record, .data = Flatten(record)};
    known.whole = known.record && copy.hurts.empty();
    known.damaged = copy.form == Form::CutShort || copy.form == Form::NotRecord;
    for (const auto& [field, hurt] : copy.hurts) {
        known.damaged = known.damaged || hurt != Hurt::Missing;
        (hurt == Hurt::Item ? known.itemHurt : known.unread).insert(field);
    }
    return known;
}

/// Two records and what the game may do to them.
template <class T>
struct Saves {
    std::string said;
    T newer, older;
    /// What the start-up always does to what was loaded.
    Function<void(T&)> started = [](T&) {};
    /// Whether the copies hold progress, so that the start-up saves only once and keeps what was loaded.
    bool progress = true;
};

GameSaveData Older() {
    GameSaveData save;
    save.collectedCoins = 900;
    save.completedTutorials = {"MovementTutorial", "WoodHarvestTutorial", "StoneHarvestTutorial"};
    save.unlockedCharacters = {"LUMBERJACK", "RANGER"};
    save.unlockedGuns = {"SAWED_OFF", "GATLING"};
    save.unlockedSkills = {"SPECIAL_BULLET_CIRCLE", "SPECIAL_ARROW_RAIN"};
    save.newUnlockedSkillName = "SPECIAL_ARROW_RAIN";
    save.unlockedDifficulties = {"Hard", "Nightmare"};
    save.unlockedDifficultyIndex = 3;
    save.characterStatsUpgrades = {{"SHERIFF", {{"MAX_HEALTH", 1}, {"MOVE_SPEED", 2}}},
                                   {"RANGER", {{"MOVE_SPEED", 1}}}};
    save.gunStatsUpgrades = {{"REVOLVER", {{"GUN_STAT_DAMAGE", 2}, {"GUN_STAT_FIRE_RATE", 1}}}};
    return save;
}

/// One of four purchases on top of the older record.
Saves<GameSaveData> WithPurchase(size_t number) {
    Saves<GameSaveData> saves{"", Older(), Older()};
    GameSaveData& newer = saves.newer;
    if (number % 4 == 0) {
        saves.said = "a gun bought";
        newer.collectedCoins -= 250;
        newer.unlockedGuns.emplace_back("CROSSBOW");
    } else if (number % 4 == 1) {
        saves.said = "a character bought";
        newer.collectedCoins -= 300;
        newer.unlockedCharacters.emplace_back("TINKER");
    } else if (number % 4 == 2) {
        saves.said = "a level bought";
        newer.collectedCoins -= 100;
        newer.characterStatsUpgrades[0].statsData[0].level += 1;
    } else {
        saves.said = "a first level bought";
        newer.collectedCoins -= 120;
        newer.gunStatsUpgrades[0].statsData.push_back({"GUN_STAT_RELOAD_TIME", 1});
    }
    return saves;
}

/// A player one tutorial step further, with no progress yet: whatever is loaded, the start-up begins afresh.
Saves<GameSaveData> BeforeTheHarvest() {
    Saves<GameSaveData> saves{"a tutorial step before the harvest"};
    saves.older.completedTutorials = {"MovementTutorial"};
    saves.newer.completedTutorials = {"MovementTutorial", "WoodHarvestTutorial"};
    saves.started = [](GameSaveData& record) { record = {}; };
    saves.progress = false;
    return saves;
}

/// The player changed two options between the saves.
Saves<SettingsSaveData> OptionsChanged() {
    Saves<SettingsSaveData> saves{"two options changed"};
    saves.older.languageAutoSelected = saves.newer.languageAutoSelected = true;
    saves.older.masterVolume = 0.5F;
    saves.older.autoShot = 0;
    saves.newer.masterVolume = 0.75F;
    // The start-up chooses the language once, and records that it has.
    saves.started = [](SettingsSaveData& record) { record.languageAutoSelected = true; };
    return saves;
}

template <class T>
T& Live() {
    if constexpr (std::same_as<T, GameSaveData>) {
        return App::gameSaveData;
    } else {
        return App::settingsSaveData;
    }
}

template <class T>
const char* KeyOf() {
    return std::same_as<T, GameSaveData> ? "GameSaveData" : "SettingsSaveData";
}

/// Coins, a chapter, or anything listed beyond the tutorial.
bool HoldsProgress(const Flat& record) {
    Flat fresh = Flatten(GameSaveData());
    fresh.items["completedTutorials"] = record.items.at("completedTutorials");
    return record.singles.at("collectedCoins") != "0" || record.singles.at("unlockedDifficultyIndex") != "0" ||
           record.items != fresh.items;
}

/// One game, started on pair after pair.
class Starts {
public:
    template <class T>
    void Check(const Saves<T>& saves, const Copy& main, const Copy& backup) {
        SCOPED_TRACE(fmt::format("{} apart; main copy: {}; backup: {}", saves.said, Describe(main), Describe(backup)));
        const auto mainText = TextOf(saves.newer, main);
        const auto backupText = TextOf(saves.older, backup);
        game.Restart([&] {
            fs::remove(File());
            fs::remove(File(".bak"));
            if (main.form != Form::NoFile) ASSERT_FALSE(ReplaceFile(File(), FileText<T>(mainText), {}));
            if (backup.form != Form::NoFile) ASSERT_FALSE(ReplaceFile(File(".bak"), FileText<T>(backupText), {}));
        });
        game.Step();
        const auto backupFile = ReadFile(File(".bak"));
        const T first = Live<T>();
        const std::vector<std::string> errors = game.errors;
        const std::vector<std::string> lines = Choices<T>();
        game.Restart();
        game.Step();
        const T second = Live<T>();
        EXPECT_TRUE(Choices<T>().empty()) << "the second start chose again";
        EXPECT_EQ(SaveFormat::Write(first).Dump(), SaveFormat::Write(second).Dump()) << "the starts differ";

        // Without a file, the preferences start from the backup's.
        const Known newer = Know(saves.newer, main);
        const Known older = Know(saves.older, backup);
        const Known& inFile = main.form == Form::NoFile ? older : newer;
        const bool chosen = !inFile.whole && (inFile.record || inFile.damaged || older.record);
        EXPECT_EQ(lines.size(), chosen ? 1U : 0U) << fmt::format("{}", fmt::join(lines, "\n"));
        EXPECT_EQ(errors.size(), chosen && inFile.damaged ? 1U : 0U) << fmt::format("{}", fmt::join(errors, "\n"));
        if (chosen && main.form != Form::NoFile && saves.progress) {
            EXPECT_EQ(backupFile, backup.form == Form::NoFile ? std::nullopt : std::optional(FileText<T>(backupText)))
                << "the backup was not kept until the chosen record was written";
        }
        const Flat result = Flatten(first);
        for (const auto& [field, names] : result.items) {
            EXPECT_EQ(std::set(names.begin(), names.end()).size(), names.size()) << field << " lists a name twice";
        }
        const Flat fresh = Flatten(T());
        if (chosen && result.singles == fresh.singles && result.items == fresh.items) {
            EXPECT_TRUE(lines.size() == 1 && lines[0].find("begins afresh") != std::string::npos)
                << "a fresh start that the log does not tell";
        }
        if (std::same_as<T, GameSaveData> && saves.progress && main.form != Form::NoFile &&
            newer.Reads("collectedCoins") &&
            result.singles.at("collectedCoins") == newer.data.singles.at("collectedCoins")) {
            ExpectKept(result, newer, "the newer copy's coins without all of its items");
        }

        // A copy that only lacks fields holds nothing that cannot be read.
        const bool damagedOrNone = inFile.damaged || !inFile.record;
        if (saves.progress && !damagedOrNone) ExpectHeld(result, inFile);

        T expected = main.form == Form::NoFile ? saves.older : saves.newer;
        if (!inFile.record && !older.record) {
            expected = T();
        } else if (!inFile.whole && older.whole && damagedOrNone) {
            expected = saves.older;
        } else if (!inFile.whole) {
            return CheckMerged<T>(result, inFile.record ? inFile : older, inFile.record ? &older : nullptr);
        }
        saves.started(expected);
        EXPECT_EQ(SaveFormat::Write(first).Dump(), SaveFormat::Write(expected).Dump())
            << "a whole copy is not used as it is";
    }

private:
    fs::path File(const std::string& suffix = "") const { return game.DataFolder() / ("preferences.json" + suffix); }

    /// A file of both records: the one under test as given, the other whole.
    template <class T>
    static std::string FileText(const std::optional<std::string>& text) {
        Json::Members members;
        if (text) members.emplace_back(KeyOf<T>(), Json{*text});
        if constexpr (std::same_as<T, GameSaveData>) {
            members.emplace_back("SettingsSaveData", Json{SaveFormat::Write(OptionsChanged().newer).Dump()});
        } else {
            members.emplace_back("GameSaveData", Json{SaveFormat::Write(Older()).Dump()});
        }
        return Json{std::move(members)}.Dump() + "\n";
    }

    /// The lines that say what was chosen for the record; takes the errors and warnings.
    template <class T>
    std::vector<std::string> Choices() {
        std::vector<std::string> lines = std::exchange(game.errors, {});
        for (std::string& line : std::exchange(game.warnings, {})) lines.push_back(std::move(line));
        const std::string key = KeyOf<T>();
        std::erase_if(lines, [&](const std::string& line) {
            return !line.starts_with("The saved " + key + " ") && !line.starts_with("No " + key + " ");
        });
        return lines;
    }

    static void ExpectKept(const Flat& result, const Known& copy, const char* what) {
        for (const auto& [field, items] : copy.data.items) {
            if (!copy.Reads(field)) continue;
            for (const std::string& item : items) {
                EXPECT_TRUE(Contains(result.items.at(field), item)) << what << ": " << field << " lacks " << item;
            }
        }
    }

    /// Every value that the copy reads is loaded as it stands.
    static void ExpectHeld(const Flat& result, const Known& copy) {
        for (const auto& [field, value] : copy.data.singles) {
            if (copy.Reads(field)) EXPECT_EQ(result.singles.at(field), value) << field << " of the main copy is lost";
        }
        ExpectKept(result, copy, "an item of the main copy is lost");
        for (const auto& [field, levels] : copy.data.levels) {
            for (const auto& [key, level] : levels) {
                const auto read = copy.Level(field, key);
                const auto loaded = result.levels.find(field);
                if (read && loaded != result.levels.end() && loaded->second.contains(key))
                    EXPECT_EQ(loaded->second.at(key), *read) << field << " " << key << " of the main copy";
            }
        }
    }

    /// The main copy is not used as it is, and the backup does not stand in for it.
    template <class T>
    static void CheckMerged(const Flat& result, const Known& inUse, const Known* other) {
        if constexpr (std::same_as<T, GameSaveData>) {
            if (!HoldsProgress(inUse.data) && !(other && other->record && HoldsProgress(other->data))) {
                EXPECT_EQ(SaveFormat::Write(Live<T>()).Dump(), SaveFormat::Write(T()).Dump()) << "no fresh start";
                return;
            }
            EXPECT_TRUE(HoldsProgress(result) &&
                        Contains(result.items.at("completedTutorials"), Constants::StoneHarvestTutorial))
                << "progress begins afresh at the next start";
        }
        const Flat fresh = Flatten(T());
        for (const auto& [field, value] : result.singles) {
            if (field == "languageAutoSelected") continue;  // the start-up sets it
            const Flat& from = inUse.Reads(field) ? inUse.data : other && other->Reads(field) ? other->data : fresh;
            EXPECT_EQ(value, from.singles.at(field)) << field << " is not the value of the copy that reads it first";
        }
        ExpectKept(result, inUse, "an item of the copy in use is lost");
        if (other) ExpectKept(result, *other, "an item of the other copy is lost");
        for (const auto& [field, levels] : result.levels) {
            for (const auto& [key, level] : levels) {
                const auto read = inUse.Level(field, key) ? inUse.Level(field, key)
                                  : other                 ? other->Level(field, key)
                                                          : std::nullopt;
                EXPECT_EQ(level, read.value_or("0")) << field << " " << key;
            }
        }
    }

    Harness game{{.profile = Profile::Fresh}};
};

class GameSaveCopies : public testing::TestWithParam<size_t> {};
class OptionsCopies : public testing::TestWithParam<size_t> {};

// One test for each main copy, each against every backup, for a progress with one purchase of four, and for a new
// player who has not finished the tutorial.
TEST_P(GameSaveCopies, LoseNothingThatEitherCopyReads) {
    const std::vector<Copy> copies = EveryCopy<GameSaveData>();
    Starts starts;
    for (size_t i = 0; i < copies.size(); ++i) {
        starts.Check(WithPurchase(GetParam() + i), copies[GetParam()], copies[i]);
        starts.Check(BeforeTheHarvest(), copies[GetParam()], copies[i]);
    }
}
INSTANTIATE_TEST_SUITE_P(Saves, GameSaveCopies, testing::Range(size_t{0}, EveryCopy<GameSaveData>().size()));

TEST_P(OptionsCopies, LoseNothingThatEitherCopyReads) {
    const std::vector<Copy> copies = EveryCopy<SettingsSaveData>();
    Starts starts;
    for (const Copy& backup : copies) starts.Check(OptionsChanged(), copies[GetParam()], backup);
}
INSTANTIATE_TEST_SUITE_P(Saves, OptionsCopies, testing::Range(size_t{0}, EveryCopy<SettingsSaveData>().size()));

}  // namespace
}  // namespace game
