/*
 * Opens the skill tree in a running game and works it through key presses and button selections,
 * as a player would. One series learns some nodes and then walks through the tabs, the other boots
 * once for each gun and shoots the tree as it opens. Short runs after each input give the dialog
 * time to settle before a picture.
 */
#include "app/controls/UIButton.h"
#include "app/run/Game.h"
#include "engine/core/Scenes.h"
#include "shots/Studio.h"
#include "world/resources/Resource.h"
#include "world/skilltree/SkillWidget.h"
#include "world/skilltree/SkillsTabWidget.h"
#include "world/skilltree/UpgradeDialog.h"

namespace game {
namespace {

// The returned dialog lives in the current game's scene, so the reference ends with the next boot.
UpgradeDialog& OpenTree(Harness& game, int chapter) {
    game.StartRun(chapter);
    Game::Current()->Wood->Add(46);
    Game::Current()->Stone->Add(38);
    Game::Current()->Scrap->Add(3);
    game.Press(Control::KeyTab);
    game.Run(0.5F);
    return *FindInScene<UpgradeDialog>();
}

// The index counts within the tab that is selected now, so a change of tab has to come first.
void Choose(Harness& game, const UpgradeDialog& tree, size_t node) {
    tree.selectedTabWidget->skillsWidgets[node]->button->Select();
    game.Run(0.2F);
}

SHOTS(skill_tree) {
    Harness& game = studio.Boot();
    const UpgradeDialog& tree = OpenTree(game, 3);
    for (const size_t node : {0, 1, 5}) {
        Choose(game, tree, node);
        game.Press(Control::KeySpace);
    }
    game.Run(0.1F);
    studio.Shoot("learned");
    Choose(game, tree, 8);
    studio.Shoot("locked_node");
    // The names only label the pictures. Each press of E moves one tab on, so the order here has
    // to be the order of the tabs.
    const std::pair<const char*, size_t> tabs[] = {
        {"character", 5}, {"fire", 0}, {"explosive", 6}, {"frost", 11}, {"mystic", 3}};
    for (const auto& [name, node] : tabs) {
        game.Press(Control::KeyE);
        game.Run(0.3F);
        studio.Shoot(name);
        Choose(game, tree, node);
        studio.Shoot(std::string(name) + "_skill");
    }
}

SHOTS(skill_trees_of_guns) {
    for (int gun = 0; gun < 6; ++gun) {
        Harness& game = studio.Boot({.gun = gun});
        OpenTree(game, 0);
        studio.Shoot(std::to_string(gun + 1));
        // The locked tab is shot for the first gun alone.
        if (gun > 0) continue;
        game.Press(Control::KeyQ);
        game.Run(0.3F);
        studio.Shoot("locked_tab");
    }
}

}  // namespace
}  // namespace game
