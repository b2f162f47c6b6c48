#include "app/saves/UnreadTutorials.h"

#include <algorithm>
#include <optional>

#include "app/frame/Constants.h"
#include "app/frame/Extensions.h"
#include "app/saves/SaveFormat.h"

namespace game::UnreadTutorials {
namespace {

enum class List { Whole, Missing, Damaged };

/// Nothing when the text holds no record at all.
std::optional<Json> RecordIn(const std::string& text) {
    auto json = Json::Parse(text);
    if (!json || !json->As<Json::Members>()) return std::nullopt;
    return json;
}

List ListIn(const Json& record) {
    const Json* list = record.Find("completedTutorials");
    if (!list) return List::Missing;
    std::vector<std::string> read;
    bool damaged = false;
    SaveFormat::Read(*list, read, damaged);
    return damaged ? List::Damaged : List::Whole;
}

/// Each field as the first copy holds it whole, else as the first that holds any of it.
GameSaveData FieldByField(const Json& first, const Json& second) {
    GameSaveData record;
    SaveFormat::Fields(record, [&](const char* name, auto& field) {
        for (const bool wholeOnly : {true, false}) {
            for (const Json* copy : {&first, &second}) {
                const Json* member = copy->Find(name);
                std::remove_reference_t<decltype(field)> value{};
                bool damaged = false;
                if (!member || !SaveFormat::Read(*member, value, damaged) || (wholeOnly && damaged)) continue;
                field = std::move(value);
                return;
            }
        }
    });
    return record;
}

bool AnyBeyond(const std::vector<std::string>& names, const std::vector<std::string>& fresh) {
    return std::ranges::any_of(names, [&](const std::string& name) { return !Extensions::Contains(fresh, name); });
}

template <class Entry>
int LevelsBought(const std::vector<Entry>& entries) {
    int levels = 0;
    for (const Entry& entry : entries) {
        for (const StatSaveData& stat : entry.statsData) levels += std::max(stat.level, 0);
    }
    return levels;
}

/// What could be read of the list stays, names this version does not know among it.
void TakeEveryStepAsDone(GameSaveData& record) {
    for (const std::string_view step : Constants::TutorialSteps) {
        if (!Extensions::Contains(record.completedTutorials, step)) record.completedTutorials.emplace_back(step);
    }
}

constexpr const char* kDoneBesideProgress = "holds progress beyond a new one, every tutorial is taken as done";

}  // namespace

bool HoldsProgress(const GameSaveData& record) {
    // Measured against a record made new, so that this follows whatever a new record is given.
    const GameSaveData fresh;
    return record.collectedCoins > fresh.collectedCoins ||
           record.unlockedDifficultyIndex > fresh.unlockedDifficultyIndex ||
           AnyBeyond(record.unlockedDifficulties, fresh.unlockedDifficulties) ||
           AnyBeyond(record.unlockedCharacters, fresh.unlockedCharacters) ||
           AnyBeyond(record.unlockedGuns, fresh.unlockedGuns) ||
           AnyBeyond(record.unlockedSkills, fresh.unlockedSkills) ||
           LevelsBought(record.characterStatsUpgrades) > LevelsBought(fresh.characterStatsUpgrades) ||
           LevelsBought(record.gunStatsUpgrades) > LevelsBought(fresh.gunStatsUpgrades);
}

std::string Settle(GameSaveData& record, const std::string& text, const std::string& otherText,
                   std::string_view other) {
    const auto stored = RecordIn(text);
    const List list = stored ? ListIn(*stored) : List::Whole;
    if (list == List::Whole) return {};
    const std::string_view said =
        list == List::Missing ? "It holds no tutorial list" : "Its tutorial list cannot be read";

    // The other copy is one save away from this one, so its list is the best word on the tutorial. The fields that
    // this copy cannot read are taken from it too, where it holds them whole: keeping this copy's guns beside the
    // other's coins may give back the price of one purchase, where taking either copy alone would lose what the
    // other one holds.
    if (const auto kept = RecordIn(otherText); kept && ListIn(*kept) == List::Whole) {
        record = FieldByField(*stored, *kept);
        std::string settled =
            fmt::format("{}, so {}'s list is taken, and so is each field that only {} holds whole", said, other, other);
        if (!Extensions::Contains(record.completedTutorials, Constants::StoneHarvestTutorial) &&
            HoldsProgress(record)) {
            TakeEveryStepAsDone(record);
            settled += fmt::format(", and as that lacks the harvest step and the record {}", kDoneBesideProgress);
        }
        return settled;
    }
    if (!HoldsProgress(record)) {
        record = {};
        return fmt::format("{}, and as the record holds no progress beyond a new one, the game begins afresh", said);
    }
    TakeEveryStepAsDone(record);
    return fmt::format("{}, and as the record {}", said, kDoneBesideProgress);
}

}  // namespace game::UnreadTutorials
