#pragma once

#include <string>
#include <string_view>

#include "app/saves/GameSaveData.h"
#include "app/saves/SettingsSaveData.h"

/// A tutorial list that is missing or cannot be read says nothing of whether the tutorial was finished, yet a list
/// without the harvest step makes the start-up begin afresh. So the other copy's list decides where it reads whole, and
/// the rest of the record otherwise.
namespace game::UnreadTutorials {

/// Coins, a chapter, a character, gun or special skill, or a bought level beyond what a new record holds.
bool HoldsProgress(const GameSaveData& record);

/// When the tutorial list in `text`, from which `record` was read, is missing or cannot be read whole. Where the list
/// in `otherText`, the other copy (named `other` for the log), reads whole, that list is taken, and so is each field
/// that only the other copy holds whole; every tutorial is then taken as done if that list still lacks the harvest
/// step beside progress. Without such a list, every tutorial is taken as done if the record holds progress, and the
/// record is made new if it holds none. Says which for the log, and answers nothing when the list reads whole or
/// `text` holds no record at all.
std::string Settle(GameSaveData& record, const std::string& text, const std::string& otherText, std::string_view other);
/// The options hold no tutorial list; this lets the loader treat both records alike.
inline std::string Settle(SettingsSaveData& /*record*/, const std::string& /*text*/, const std::string& /*otherText*/,
                          std::string_view /*other*/) {
    return {};
}

}  // namespace game::UnreadTutorials
