/*
 * Puts signs in the world for the tutorial steps in progress and hides them otherwise. Once the
 * scene is ready, a marker either switches itself off because its steps are all completed, or
 * subscribes Refresh to their start and completion and then lets Bind add further triggers.
 * Refresh decides anew from the steps and the world between ShowAt and Hide. The two harvest
 * markers share the lookup of the tutorial tree and rock, which must be filled in before their
 * first Refresh.
 */
#include "world/tutorial/TutorialMarkers.h"

#include "combat/player/HarvestToolBehaviour.h"
#include "combat/player/PlayerBehaviour.h"
#include "screens/hud/HudKit.h"
#include "world/map/MapChunk.h"
#include "world/map/MapGenerator.h"
#include "world/map/UnlockableChunk.h"
#include "world/resources/CampfireBehaviour.h"
#include "world/resources/Resource.h"
#include "world/resources/WoodResourceBehaviour.h"
#include "world/tutorial/TutorialManager.h"

namespace game {
namespace {

using namespace Constants;

constexpr float kOverRock = 120;  // the panel's height, in canvas units

// GetTutorial returns null for an unknown identifier, so pass only identifiers that the manager
// holds.
TutorialBase& Step(std::string_view identifier) { return *Game::Current()->tutorialManager->GetTutorial(identifier); }

HarvestToolBehaviour& Tool() { return *Game::Current()->playerBehaviour->mineToolBehaviour; }

void WriteCount(Text& text, std::string_view key, const Resource& counter) {
    // The doubled braces come out of fmt as a literal {0}: with an amount of 2, SetKey receives
    // "{0} 2/6".
    text.SetKey(key, fmt::format("{{0}} {}/{}", counter.Amount, TutorialManager::kHarvestGoal));
}

// Returns null when no locked tile is left. Cells without a chunk are skipped, and of two equally
// near tiles the earlier one in the grid wins.
const UnlockableChunk* NearestLockedTile(Vec3 point) {
    const UnlockableChunk* nearest = nullptr;
    for (const GridItem& cell : Game::Current()->mapGenerator->gridItems) {
        const UnlockableChunk* tile = cell.spawnedChunk;
        if (!tile || tile->IsUnlocked) continue;
        if (!nearest || Distance(tile->Position(), point) < Distance(nearest->Position(), point)) nearest = tile;
    }
    return nearest;
}

}  // namespace

void TutorialMarker::OnCreate() {
    Scene::Ready(this, [this] {
        if (std::all_of(steps.begin(), steps.end(), [](std::string_view step) { return Step(step).IsCompleted(); })) {
            // Leaving before the subscriptions means that no later event can bring the marker
            // back.
            Deactivate();
            return;
        }
        for (const std::string_view step : steps) {
            Step(step).OnTutorialStarted.Subscribe(this, &TutorialMarker::Refresh);
            Step(step).OnTutorialCompleted.Subscribe(this, &TutorialMarker::Refresh);
        }
        Bind();
    });
}

void TutorialMarker::OnFrame() {
    // The alpha is still above 0 during the fade-out, so the sign keeps facing the camera until it
    // is gone.
    if (canvasGroup->alpha > 0) TiltToCamera(*popupRectTransform->gameObject);
}

// A repeated call moves the sign and plays the pop again. OutBack overshoots the final scale of
// 0.8 before settling on it.
void TutorialMarker::ShowAt(Vec3 position) const {
    gameObject->SetPosition(position);
    if (effectTransform) effectTransform->SetActive(true);
    ResetScale(*rectTransform->gameObject, 0.4F);
    TweenScale(*rectTransform->gameObject, 0.8F, 0.4F).SetEase(Ease::OutBack);
    Refade(*canvasGroup, 1, 0.25F);
}

// The effect goes at once while the sign fades. The marker's own object stays active, so a later
// ShowAt can use it again.
void TutorialMarker::Hide() const {
    if (effectTransform) effectTransform->SetActive(false);
    Refade(*canvasGroup, 0, 0.2F);
}

HarvestTutorialMarker::HarvestTutorialMarker() : TutorialMarker({WoodHarvestTutorial, StoneHarvestTutorial}) {}

void HarvestTutorialMarker::Bind() {
    const GameObject& piece = *Game::Current()->mapGenerator->tutorialChunk->gameObject;
    for (ResourceBehaviour* node : piece.GetAllInChildren<ResourceBehaviour>(Search::IncludeInactive)) {
        // Of the flagged nodes, one that is not wood counts as the stone.
        if (!node->tutorialResource) continue;
        (dynamic_cast<WoodResourceBehaviour*>(node) ? woodResource : stoneResource) = node;
        // The death of a node is the hand-over between the two harvest markers: the highlight
        // needs it alive, the counter needs it dead.
        node->OnDie.Subscribe(this, [this] { Refresh(); });
    }
}

void TutorialResourceHighlight::Bind() {
    HarvestTutorialMarker::Bind();
    Tool().OnTargetLock.Subscribe(this, &TutorialResourceHighlight::Refresh);
    Tool().OnTargetLost.Subscribe(this, &TutorialResourceHighlight::Refresh);
}

void TutorialResourceHighlight::Refresh() {
    // Any target of the tool hides the sign, and losing that target with the node still alive
    // shows it again. Wood is tested first, so it wins if both steps are active.
    if (Step(WoodHarvestTutorial).Active && woodResource->Alive() && !Tool().Target) {
        infoText->SetKey("HARVEST_WOOD_RESOURCE");
        ShowAt(woodResource->Position());
    } else if (Step(StoneHarvestTutorial).Active && stoneResource->Alive() && !Tool().Target) {
        infoText->SetKey("HARVEST_STONE_RESOURCE");
        popupRectTransform->SetAnchoredPosition({popupRectTransform->AnchoredPosition().x, kOverRock});
        ShowAt(stoneResource->Position());
    } else {
        Hide();
    }
}

void CollectResourceTutorialWidget::Bind() {
    HarvestTutorialMarker::Bind();
    // A changed amount rewrites only the text. Going through Refresh would replay the pop for each
    // piece collected.
    Game::Current()->Wood->OnAmountChanged.Subscribe(this, &CollectResourceTutorialWidget::WriteWood);
    Game::Current()->Stone->OnAmountChanged.Subscribe(this, &CollectResourceTutorialWidget::WriteStone);
}

void CollectResourceTutorialWidget::Refresh() {
    if (Step(WoodHarvestTutorial).Active && !woodResource->Alive()) {
        // The text is written before ShowAt, so the sign appears with the current count and not
        // with that of the last change.
        WriteWood();
    } else if (Step(StoneHarvestTutorial).Active && !stoneResource->Alive()) {
        WriteStone();
    } else {
        Hide();
        return;
    }
    ShowAt(Game::Current()->campfire->Position());
}

void CollectResourceTutorialWidget::WriteWood() const {
    WriteCount(*infoText, "TUTORIAL_COLLECT_WOOD", *Game::Current()->Wood);
}

void CollectResourceTutorialWidget::WriteStone() const {
    WriteCount(*infoText, "TUTORIAL_COLLECT_STONE", *Game::Current()->Stone);
}

ChunkUnlockTutorialWidget::ChunkUnlockTutorialWidget() : TutorialMarker({ChunkUnlockTutorial}) {}

void ChunkUnlockTutorialWidget::Refresh() {
    // The tile is chosen when the step starts. This marker adds no triggers of its own, so it does
    // not look for another tile until an event of the step calls Refresh again.
    const UnlockableChunk* tile = Step(ChunkUnlockTutorial).Active ? NearestLockedTile({4, 0, 0}) : nullptr;
    if (tile) {
        ShowAt(tile->Position() + kUp);
    } else {
        Hide();
    }
}

}  // namespace game
