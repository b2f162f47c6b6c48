/*
 * Turns the command line into one Options value, or into nothing as soon as an argument is
 * unknown, lacks its value or is out of range. ParseOptions walks the arguments, sets the plain
 * flags itself and passes every other name with the argument after it to ReadValue, which picks a
 * reader by that name. The readers report a bad value by returning false. Limits for the indices
 * come from the game's data files, so those are opened while parsing.
 */
#include "playtest/Options.h"

#include <charconv>

#include "app/data/DataReader.h"

namespace game::playtest {
namespace {

template <class T>
bool ReadNumber(std::string_view text, T& number, T lowest, T end) {
    // from_chars stops at the first character that does not fit, so "12x" is only refused because
    // stop must be the end of the text. The upper limit is exclusive, which lets a list's size
    // serve as the limit for an index into it.
    const auto [stop, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && stop == text.end() && number >= lowest && number < end;
}

bool ReadIndex(std::string_view text, int& index, const char* file, const char* list) {
    return ReadNumber(text, index, 0,
                      int(DataReader::Open(Harness::GameAssets() / "data" / file)[list].Items().size()));
}

template <class T>
bool ReadChoice(std::string_view text, T& choice, std::initializer_list<std::pair<std::string_view, T>> choices) {
    const auto found = std::ranges::find(choices, text, &std::pair<std::string_view, T>::first);
    if (found != choices.end()) choice = found->second;
    return found != choices.end();
}

bool ReadValue(std::string_view name, std::string_view value, Options& options) {
    if (name == "--seed") return ReadNumber<uint64_t>(value, options.game.seed, 0, UINT64_MAX);
    if (name == "--chapter") return ReadIndex(value, options.chapter, "chapters.json", "difficulties");
    if (name == "--character") return ReadIndex(value, options.game.character, "characters.json", "characters");
    if (name == "--gun") return ReadIndex(value, options.game.gun, "guns.json", "guns");
    // The lowest is 1 because 0 stands for no monkey at all.
    if (name == "--monkey") return ReadNumber(value, options.monkeySeconds, 1, INT32_MAX);
    if (name == "--device") {
        return ReadChoice(value, options.device,
                          {{"keyboard", Device::Keyboard}, {"gamepad", Device::Gamepad}, {"touch", Device::Touch}});
    }
    if (name == "--profile") {
        return ReadChoice(value, options.game.profile,
                          {{"fresh", Profile::Fresh}, {"starter", Profile::Starter}, {"maxed", Profile::Maxed}});
    }
    // Both names fill the same field, so the later one on the command line wins.
    if (name == "--quit-at" || name == "--give-up-at") {
        options.leaveAt = value;
        options.givesUp = name == "--give-up-at";
        return !value.empty();
    }
    // The last name that is known: anything else falls through to here and is refused.
    if (name == "--shots") options.shots = value;
    return name == "--shots" && !value.empty();
}

}  // namespace

const char* const kUsage =
    "usage: playtest --seed N [--chapter I] [--character I] [--gun I] [--device keyboard|gamepad|touch]\n"
    "                [--profile fresh|starter|maxed] [--idle] [--monkey SECONDS] [--shots DIR]\n"
    "                [--unhurt] [--leave-stragglers] [--quit-at TUTORIAL_STEP | --give-up-at TUTORIAL_STEP]\n"
    "Indices count from 0. A fresh profile only owns the first chapter, character and gun.\n"
    "With --leave-stragglers the bot never walks to enemies that are held up far away.\n";

std::optional<Options> ParseOptions(std::span<char*> arguments) {
    Options options;
    bool seeded = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view name = arguments[i];
        seeded = seeded || name == "--seed";
        // Only these three stand alone. For any other name ++i steps onto its value, so "--seed 7
        // --idle" reads 7 with the seed and goes on at --idle, and a name at the very end fails.
        if (name == "--idle") {
            options.idle = true;
        } else if (name == "--unhurt") {
            options.unhurt = true;
        } else if (name == "--leave-stragglers") {
            options.walksToStragglers = false;
        } else if (++i == arguments.size() || !ReadValue(name, arguments[i], options)) {
            return std::nullopt;
        }
    }
    // Checked after the loop because --profile may follow the indices it restricts. No index is
    // below 0, so the sum is 0 only when all three are.
    const bool owned =
        options.game.profile != Profile::Fresh || options.chapter + options.game.character + options.game.gun == 0;
    return seeded && owned ? std::optional(options) : std::nullopt;
}

}  // namespace game::playtest
