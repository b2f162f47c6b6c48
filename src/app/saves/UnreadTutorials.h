#pragma once

#include <string>

#include "app/saves/GameSaveData.h"
#include "app/saves/SettingsSaveData.h"

/// A tutorial list that cannot be read says nothing of whether the tutorial was finished, yet a list without the
/// harvest step makes the start-up begin afresh. So the rest of the record decides.
namespace game::UnreadTutorials {

/// Coins, a chapter, a character, gun or special skill, or a bought level beyond what a new record holds.
bool HoldsProgress(const GameSaveData& record);

/// When the tutorial list in `text`, from which `record` was read, cannot be read whole: takes every tutorial as
/// done if the record holds progress, and makes it a new record otherwise. Says which for the log, and answers
/// nothing when the list is whole or missing.
std::string Settle(GameSaveData& record, const std::string& text);
/// The options hold no tutorial list; this lets the loader treat both records alike.
inline std::string Settle(SettingsSaveData& /*record*/, const std::string& /*text*/) { return {}; }

}  // namespace game::UnreadTutorials
