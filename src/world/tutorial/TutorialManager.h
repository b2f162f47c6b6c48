#pragma once

#include <string_view>
#include <vector>

#include "app/Prelude.h"
#include "world/tutorial/TutorialBase.h"

namespace game {

/// Decides when each step of the first-run tutorial starts, and answers the game's questions about them.
/// Its object must be active when the scene loads, so that it is listening before the map is built.
class TutorialManager : public Component {
public:
    /// The wood, and then the stone, that the harvest steps ask for.
    static constexpr int kHarvestGoal = 6;

    TutorialManager();

    /// The movement step has started in this scene.
    bool FirstGame = false;

    /// Null for an unknown identifier.
    TutorialBase* GetTutorial(std::string_view identifier);
    void StartTutorial(std::string_view identifier);
    void CompleteTutorial(std::string_view identifier);
    bool IsTutorialCompleted(std::string_view identifier) const;
    static bool IsTutorialInProgress();
    /// Takes away any open page without completing its step or touching the pause.
    static void DismissPages();

    void OnCreate() override;

private:
    void Bind();
    void BindTiles();
    void CheckResources();
    void OnDusk();
    void OnDayStarted();
    void OnTileUnlocked();
    /// Neither started nor completed.
    bool IsWaiting(std::string_view identifier) const;
    /// Starts a waiting step and opens its page.
    template <class Page>
    void Present(std::string_view identifier);
    template <class Page>
    void PresentAfter(float seconds, std::string_view identifier);

    std::vector<TutorialBase> tutorials;
};

}  // namespace game
