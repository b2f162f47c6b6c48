#pragma once

#include "app/data/Enums.h"
#include "engine/animation/AnimatorController.h"

namespace game::content {

struct EnemyAnimator {
    engine::AnimatorController controller;
    int runVariations = 1;
};

/// Built at the first call for each kind.
const EnemyAnimator& AnimatorOf(EnemyKind kind);

}  // namespace game::content
