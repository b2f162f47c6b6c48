#pragma once

#include <string>

#include "app/saves/GameSaveData.h"
#include "app/saves/SettingsSaveData.h"

/// Chooses what to load of a record from its two copies: the one in the preferences file, and the backup's, which is
/// one save older.
///
/// - A copy with no text under the key, a blank text or a text that is no record reads nothing, like a missing file.
/// - A main copy that reads whole, with every field there and readable, is used as it is.
/// - A whole backup stands in, as it is, for a main copy that holds a value that cannot be read, or no record: it is
///   one consistent save, one step back.
/// - Otherwise the copy in use (the main one, where it holds a record) keeps each field that it reads whole, and one
///   that it cannot read, or lacks, comes from the other copy where that reads it. So a main copy that only lacks
///   fields keeps every value it holds, beside any backup. Each list holds the copy in use's items as they stand,
///   then each item of another name that the other copy reads, once. Items go by their name field alone, so a bought
///   level is the copy in use's where it reads one. Such a merge may give back one purchase's price (coins from one
///   save, an item from the next), but never drops an item that either copy reads.
/// - The tutorial list is a field like the others. Where the copy in use does not read it whole and what is joined
///   lacks the harvest step, with which the start-up would begin afresh, progress decides: beside progress every
///   tutorial is taken as done, and a record with none begins afresh.
namespace game::CopyChoice {

/// How the copy in the preferences file reads.
enum class MainCopy {
    Whole,    // used as it is; nothing is said
    Lacking,  // every value it holds reads, but some field is missing: no damage to keep aside
    Damaged,  // some value cannot be read, or the text is no record
    Absent    // no text under the key, or a blank one
};

template <class T>
struct Choice {
    T record;
    MainCopy mainCopy = MainCopy::Whole;
    /// Which copy is used, what is taken from the other and how the tutorial is settled: the end of the log line.
    /// Empty where the main copy is used as it is, and for a first start, where neither copy holds a record.
    std::string said;
};

/// `mainText` is null where the preferences file holds nothing under the key.
template <class T>
Choice<T> Choose(const std::string* mainText, const std::string& backupText);

}  // namespace game::CopyChoice
