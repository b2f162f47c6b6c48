/*
 * Turns the JSON files of the data folder into one DatabaseConfig, and throws as soon as a value
 * is missing, of the wrong kind or against a rule. LoadDatabase sets the order: root table,
 * characters, the check that needs both, then guns, chapters, enemies and finally the upgrades,
 * which are handed the database filled so far. The functions that read a single record are passed
 * to ReadAll, which applies them to each item of a list.
 */
#include "app/data/DatabaseLoader.h"

#include "engine/render/Mesh.h"
#include "engine/ui/Sprite.h"

namespace game {
namespace {

/// The list must not be empty.
template <class Read>
auto ReadAll(const DataReader& list, Read read) {
    // The record type follows from what the reader returns, so functions and lambdas serve alike.
    std::vector<decltype(read(list))> records;
    for (const DataReader& item : list.Items()) records.push_back(read(item));
    // Reported at the list's own path, as there is no item to name.
    if (records.empty()) list.Fail("needs at least one entry");
    return records;
}

// For wave amounts, a night's target and enemy health. Prices go through plain Int, since an
// unlock price of 0 has a meaning of its own.
int ReadPositive(const DataReader& data) {
    if (data.Int() <= 0) data.Fail("must be above 0");
    return data.Int();
}

template <class Name>
std::vector<Stat<Name>> ReadStats(const DataReader& list) {
    auto stats = ReadAll(list, [](const DataReader& data) {
        // The fields are filled by position, so this order must match the declaration of Stat.
        return Stat<Name>{data["statName"].Member<Name>(), data["baseValue"].Float(), data["increasePerLevel"].Float(),
                          data["upgradeLevelsAmount"].Int(), data["upgradePrice"].Int()};
    });
    // The index is cast to an enumerator, so the enumerators must count up from 0 in the order of
    // their names. Later lookups such as GetCharacterStat rely on no statistic being absent.
    for (size_t i = 0; i < NamesOf<Name>().size(); ++i) {
        if (std::ranges::count(stats, Name(i), &Stat<Name>::statName) == 0) list.Fail("lacks " + NameOf(Name(i)));
    }
    return stats;
}

CharacterConfig ReadCharacter(const DataReader& data) {
    const DataReader skill = data["specialSkillConfig"];
    // Designated initializers must follow the order in which the struct declares its fields, so
    // moving a field there means moving its line here. The same holds for guns and chapters.
    return {.displayName = data["displayName"].String(),
            .icon = data["icon"].Asset<Sprite>(),
            .mesh = data["mesh"].Asset<Mesh>(),
            .unlockPrice = data["unlockPrice"].Int(),
            .specialSkillConfig = {skill["title"].String(), skill["description"].String(),
                                   skill["sprite"].Asset<Sprite>(), skill["skillPrefab"].Asset<Template>()},
            .hasCigar = data["hasCigar"].Bool(),
            .characterStat = ReadStats<CharacterStatName>(data["characterStat"])};
}

GunConfig ReadGun(const DataReader& data) {
    // A reader of its own for the nested object, which makes an error name the full path, such as
    // "guns[0].bulletConfig.speed".
    const DataReader bullet = data["bulletConfig"];
    return {.displayName = data["displayName"].String(),
            .description = data["description"].String(),
            .icon = data["icon"].Asset<Sprite>(),
            .bounceChance = data["bounceChance"].Float(),
            .unlockPrice = data["unlockPrice"].Int(),
            .bulletConfig = {.mass = bullet["mass"].Float(),
                             .criticalDamageChance = bullet["criticalDamageChance"].Float(),
                             .speed = bullet["speed"].Float(),
                             .lifetime = bullet["lifetime"].Float(),
                             .bulletSplitChance = bullet["bulletSplitChance"].Float(),
                             .bulletSplitDamageReduction = bullet["bulletSplitDamageReduction"].Float()},
            .gunPrefab = data["gunPrefab"].Asset<Template>(),
            .gunStats = ReadStats<GunStatName>(data["gunStats"]),
            .bodyRecoil = data["bodyRecoil"].Float(),
            .shoulderRecoil = data["shoulderRecoil"].Float(),
            .handRecoil = data["handRecoil"].Float()};
}

NightConfig ReadNight(const DataReader& data) {
    const auto readWave = [](const DataReader& wave) {
        const std::vector<DataReader> pair = wave.Items();
        // Both elements are accessed by index below, so the length has to be settled first. A
        // kind's name followed by 12 becomes twelve enemies of that kind.
        if (pair.size() != 2) wave.Fail("must be [kind, amount]");
        return WaveEnemies{pair[0].Member<EnemyKind>(), ReadPositive(pair[1])};
    };
    return {ReadAll(data["enemyWaves"], readWave), ReadPositive(data["targetEnemyAmount"])};
}

DifficultyConfig ReadChapter(const DataReader& data, int position) {
    DifficultyConfig chapter{.nightConfigs = ReadAll(data["nightConfigs"], ReadNight),
                             .difficulty = data["difficulty"].Member<Difficulty>(),
                             .difficultyIndex = data["difficultyIndex"].Int()};
    // Once this has passed for the whole list, the chapter at index i has difficultyIndex i. The
    // third entry, for example, must say 2.
    if (chapter.difficultyIndex != position)
        data["difficultyIndex"].Fail(fmt::format("must be its position, {}", position));
    const auto readIfGiven = [&data](std::string_view key, int& field) {
        // An absent key leaves the value the struct starts with, while a key that is present but
        // holds no whole number still throws.
        if (data.Has(key)) field = data[key].Int();
    };
    readIfGiven("enemyTypesAmount", chapter.enemyTypesAmount);
    readIfGiven("COINS_FOR_EACH_SURVIVED_NIGHT_AMOUNT", chapter.COINS_FOR_EACH_SURVIVED_NIGHT_AMOUNT);
    readIfGiven("COINS_FROM_CHESTS_AMOUNT", chapter.COINS_FROM_CHESTS_AMOUNT);
    readIfGiven("ENEMIES_WITH_GOLD_POUCH_SPAWN_CHANCE", chapter.ENEMIES_WITH_GOLD_POUCH_SPAWN_CHANCE);
    readIfGiven("GOLD_POUCH_COINS_AMOUNT", chapter.GOLD_POUCH_COINS_AMOUNT);
    readIfGiven("COINS_FOR_UNLOCKING_MAP_PIECE", chapter.COINS_FOR_UNLOCKING_MAP_PIECE);
    readIfGiven("ENEMIES_HEALTH_INCREASE", chapter.ENEMIES_HEALTH_INCREASE);
    readIfGiven("ENEMIES_SPAWNED_AT_EACH_NIGHT_INCREASE", chapter.ENEMIES_SPAWNED_AT_EACH_NIGHT_INCREASE);
    readIfGiven("ENEMIES_MOVE_SPEED_INCREASE", chapter.ENEMIES_MOVE_SPEED_INCREASE);
    readIfGiven("MAP_PIECE_PRICE_INCREASE", chapter.MAP_PIECE_PRICE_INCREASE);
    return chapter;
}

void ReadRoot(const DataReader& data, DatabaseConfig& database) {
    const auto readResource = [&data](std::string_view key) {
        // The type is read from the file and not derived from the key, as the two need not share a
        // name.
        return ResourceConfig{data[key]["resourceType"].Member<ResourceType>(), data[key]["sprite"].Asset<Sprite>()};
    };
    database.wood = readResource("wood");
    database.metal = readResource("metal");
    database.gold = readResource("gold");
    database.scrap = readResource("scrap");
    database.blue = data["blue"].Colour();
    database.green = data["green"].Colour();
    database.darkGrey = data["darkGrey"].Colour();
    database.red = data["red"].Colour();
    database.yellow = data["yellow"].Colour();
    database.purple = data["purple"].Colour();
    database.white = data["white"].Colour();
    database.textWhiteTransparent = data["textWhiteTransparent"].Colour();
    database.mysticDamage = data["mysticDamage"].Colour();
    database.maxCharacterStatValue = ReadAll(data["maxCharacterStatValue"], [](const DataReader& entry) {
        return MaxCharacterStatValue{entry["statName"].Member<CharacterStatName>(), entry["value"].Float()};
    });
}

// A bar that reads above its maximum overflows, so each maximum covers the most that any character reaches.
void CheckCharacterStatMaxima(const DataReader& list, const DatabaseConfig& database) {
    constexpr float kSlack = 1e-4F;  // what sums of floats leave behind
    // ReadAll made one record per item and kept the order, so entries and the loaded maxima can be
    // addressed with the same index.
    const std::vector<DataReader> entries = list.Items();
    for (size_t i = 0; i < NamesOf<CharacterStatName>().size(); ++i) {
        const auto name = CharacterStatName(i);
        const auto& maxima = database.maxCharacterStatValue;
        const auto entry = std::ranges::find(maxima, name, &MaxCharacterStatValue::statName);
        // GetMaxCharacterStatValue would answer 0 for a missing entry, so a gap in the table is
        // refused here.
        if (entry == maxima.end()) list.Fail("lacks " + NameOf(name));
        for (const CharacterConfig& character : database.characters) {
            const float most = character.GetCharacterStat(name).Highest();
            // With a maximum of 10, a character that reaches 10.00005 passes and one that reaches
            // 10.5 is refused.
            if (most > entry->value + kSlack) {
                // Points the error at the maximum that is too low, not at the character that
                // exceeds it.
                entries[entry - maxima.begin()]["value"].Fail(
                    fmt::format("below {:g}, which {} reaches", most, character.displayName));
            }
        }
    }
}

}  // namespace

DatabaseConfig LoadDatabase(const std::filesystem::path& folder) {
    DatabaseConfig database;
    // Kept in a variable because the check of the maxima goes back to this file to name the entry
    // at fault.
    const DataReader root = DataReader::Open(folder / "Database.json");
    ReadRoot(root, database);
    // The file's reader is a temporary, but the one the brackets return shares the document and
    // keeps it alive while ReadAll runs.
    database.characters = ReadAll(DataReader::Open(folder / "characters.json")["characters"], ReadCharacter);
    // Has to come after the characters: with their list still empty, no maximum could be found too
    // low.
    CheckCharacterStatMaxima(root["maxCharacterStatValue"], database);
    database.guns = ReadAll(DataReader::Open(folder / "guns.json")["guns"], ReadGun);
    int position = 0;
    // ReadAll goes through the list in order and calls the lambda once per item, so position
    // counts 0, 1, 2 along with it.
    database.difficulties = ReadAll(DataReader::Open(folder / "chapters.json")["difficulties"],
                                    [&position](const DataReader& data) { return ReadChapter(data, position++); });
    const DataReader enemies = DataReader::Open(folder / "enemies.json");
    // The file holds the enemies by name, and they are appended in the order of the enumeration's
    // names. GetEnemy uses the kind as an index and depends on that order; a kind without an entry
    // throws.
    for (const std::string& kind : NamesOf<EnemyKind>()) {
        database.enemies.push_back({ReadPositive(enemies[kind]["maxHealth"]), enemies[kind]["moveSpeed"].Float()});
    }
    database.upgradesDB = ReadUpgrades(DataReader::Open(folder / "skills.json"), database);
    return database;
}

}  // namespace game
