/*
 * Turns the save records into JSON and back by recursion over their types at compile time. Write
 * and Read each choose a branch by type: strings, bools and numbers directly, lists item by item,
 * and a record through its Fields overload, whose callback calls Write or Read again for each
 * field. As both directions share Fields, a name changed there is also the name looked up, and
 * values stored under the old one are no longer found.
 */
#pragma once

#include <cstdlib>
#include <limits>

#include "app/Prelude.h"
#include "app/saves/GameSaveData.h"
#include "app/saves/SettingsSaveData.h"
#include "engine/core/Json.h"

/// How the records are stored. Each Fields names a record's fields once, in stored order, for reading and writing.
namespace game::SaveFormat {

void Fields(StatSaveData& record, auto field) {
    field("statName", record.statName);
    field("level", record.level);
}

void Fields(CharacterStatSaveData& record, auto field) {
    field("characterName", record.characterName);
    field("statsData", record.statsData);
}

void Fields(GunStatSaveData& record, auto field) {
    field("gunName", record.gunName);
    field("statsData", record.statsData);
}

// A field added here is absent from text stored earlier; Read then leaves its default and does not
// count that as damage.
void Fields(GameSaveData& record, auto field) {
    field("collectedCoins", record.collectedCoins);
    field("completedTutorials", record.completedTutorials);
    field("unlockedCharacters", record.unlockedCharacters);
    field("unlockedGuns", record.unlockedGuns);
    field("unlockedSkills", record.unlockedSkills);
    field("newUnlockedSkillName", record.newUnlockedSkillName);
    field("unlockedDifficulties", record.unlockedDifficulties);
    field("unlockedDifficultyIndex", record.unlockedDifficultyIndex);
    field("characterStatsUpgrades", record.characterStatsUpgrades);
    field("gunStatsUpgrades", record.gunStatsUpgrades);
}

void Fields(SettingsSaveData& record, auto field) {
    field("refreshRateIndex", record.refreshRateIndex);
    field("resolutionIndex", record.resolutionIndex);
    field("screenIndex", record.screenIndex);
    field("vsyncIndex", record.vsyncIndex);
    field("showFps", record.showFps);
    field("shadowQuality", record.shadowQuality);
    field("antiAliasingIndex", record.antiAliasingIndex);
    field("renderScale", record.renderScale);
    field("autoShot", record.autoShot);
    field("masterVolume", record.masterVolume);
    field("effectsVolume", record.effectsVolume);
    field("musicVolume", record.musicVolume);
    field("uiVolume", record.uiVolume);
    field("vibrationAmount", record.vibrationAmount);
    field("language", record.language);
    field("languageAutoSelected", record.languageAutoSelected);
}

template <class T>
concept Plain = std::same_as<T, bool> || std::same_as<T, std::string>;

// A type without value_type fails the constraint instead of the build, so numbers and records fall
// through to the other branches.
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

// Takes its own copy, so that strings and lists can be moved out of it; a caller that passes an
// lvalue keeps its record whole.
template <class T>
Json Write(T value) {
    if constexpr (Plain<T>) {
        return {std::move(value)};
    } else if constexpr (std::is_arithmetic_v<T>) {
        // Through its shortest text, so that 0.55F is stored as 0.55.
        return Json::Parse(fmt::format("{}", value)).value_or(Json{});
    } else if constexpr (List<T>) {
        Json::Array items;
        for (auto& item : value) items.push_back(Write(std::move(item)));
        return {std::move(items)};
    } else {
        Json::Members members;
        Fields(value,
               [&members](const char* name, auto& field) { members.emplace_back(name, Write(std::move(field))); });
        return {std::move(members)};
    }
}

/// False, with the value untouched, when the JSON is of another type. `damaged` is set by that at any depth;
/// such a field keeps its default and such a list item is left out.
template <class T>
bool Read(const Json& json, T& value, bool& damaged) {
    const auto accept = [&](const auto& stored) {
        if (stored) value = T(*stored);
        return bool(stored);
    };
    bool fits = false;
    if constexpr (Plain<T>) {
        fits = accept(json.As<T>());
    } else if constexpr (std::same_as<T, int>) {
        fits = accept(json.AsInt());
    } else if constexpr (std::same_as<T, float>) {
        const double* number = json.As<double>();
        // The range is checked before the conversion, as a double beyond a float's range has no
        // defined result: 1e39 is refused and the default stays.
        fits = number && std::abs(*number) <= std::numeric_limits<float>::max() && accept(number);
    } else if constexpr (List<T>) {
        const auto* items = json.As<Json::Array>();
        fits = items != nullptr;
        for (size_t i = 0; fits && i < items->size(); ++i) {
            // Items are appended, so the list has to start empty. Of the strings "a", 5, "b" the 5
            // is dropped again, leaving "a" and "b"; the list still answers true, with damaged
            // set.
            if (!Read((*items)[i], value.emplace_back(), damaged)) value.pop_back();
        }
    } else {
        fits = json.As<Json::Members>() != nullptr;
        Fields(value, [&](const char* name, auto& field) {
            if (const Json* member = json.Find(name)) Read(*member, field, damaged);
        });
    }
    // Only ever raised, so one flag, set to false by the outermost caller, gathers the damage of
    // the whole record.
    damaged = damaged || !fits;
    return fits;
}

}  // namespace game::SaveFormat
