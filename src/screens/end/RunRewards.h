#pragma once

namespace game {

struct SpecialSkillConfig;

/// What the end of a run has opened up.
struct RunUnlocks {
    /// Null when the run earned none.
    const SpecialSkillConfig* skill = nullptr;
    /// The player has never been shown a special skill before.
    bool explainSkill = false;
    bool nextChapter = false;
};

/// How a run stood at the moment it ended.
struct RunOutcome {
    bool won = false;
    int dayIndex = -1;
};

/// The coins for the nights that the run has survived.
int NightCoins(RunOutcome outcome);
/// Enters the run's special skill and the next chapter in the progress record, as far as they are earned, and saves it.
RunUnlocks GrantRunUnlocks(RunOutcome outcome);

}  // namespace game
