#pragma once

#include "app/Prelude.h"

namespace game {
class UIButton;
class UpgradeDialog;
struct UpgradeGroup;
}  // namespace game

namespace game::content {

/// The closed skill tree, laid out from the catalogue. The parent is the run's screen canvas.
void AddSkillTree(GameObject& canvas);

// Its parts.

struct SkillTreeContent {
    GameObject* root;
    /// Where the selection enters from the tab.
    UIButton* topNode;
};
/// One tree's nodes and lines, inactive.
SkillTreeContent AddSkillNodes(GameObject& parent, const UpgradeGroup& group, UIButton& tab);
void AddSkillBubble(UpgradeDialog& dialog);

}  // namespace game::content
