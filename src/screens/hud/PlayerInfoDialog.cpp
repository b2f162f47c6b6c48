/*
 * Keeps the run's HUD in step with the game through events instead of polling. OnInit hooks up
 * health, game start, nightfall and the debug buttons, while OnEnable adds the counters, the
 * backpack tutorial and the upgrade dialog. Any counter change rewrites all six texts, and
 * WriteCounter drops those that did not change. The hearts vector mirrors maximum health in length
 * and current health in which hearts are full, so its length has to be settled before its hearts
 * are drawn.
 */
#include "screens/hud/PlayerInfoDialog.h"

#include "app/saves/DataManager.h"
#include "combat/player/PlayerBehaviour.h"
#include "screens/hud/HealthPointWidget.h"
#include "screens/hud/HudKit.h"
#include "world/daynight/DayNightManager.h"
#include "world/resources/Resource.h"
#include "world/skilltree/UpgradeDialog.h"
#include "world/tutorial/TutorialManager.h"

namespace game {
namespace {

constexpr float kSettleDelay = 0.1F;  // game seconds
constexpr ResourceType kCounters[] = {ResourceType::wood, ResourceType::stone, ResourceType::gold,
                                      ResourceType::soul, ResourceType::coin,  ResourceType::scrap};

TutorialBase& Backpack(const Game& game) { return *game.tutorialManager->GetTutorial(Constants::BackpackTutorial); }

// Compares the formatted text, not the number, so an unchanged counter neither jumps nor is set
// again. This lets UpdateMaterials pass all six counters after any one of them changed.
void WriteCounter(Text& text, const Resource& counter) {
    const std::string amount = counter.ToString();
    if (text.GetText() == amount) return;
    // Gains in quick succession would otherwise start a punch from a scale that the last one had
    // left enlarged.
    ResetScale(*text.gameObject);
    // Real time keeps the punch moving while game time stands still.
    PunchScale(*text.gameObject, kOne * 0.25F, 0.2F).SetEase(Ease::InSine).InRealTime();
    text.SetText(amount);
}

void GrantDebugResources() {
    if (!App::DebugEnabled) return;
    const Game& game = *Game::Current();
    game.Wood->Add(50);
    game.Stone->Add(50);
    game.Gold->Add(50);
    game.Souls->Add(300);
    game.Scrap->Add(50);
}

void GrantDebugCoins() {
    if (!App::DebugEnabled) return;
    constexpr int kCoins = 300;
    Game::Current()->Coins->Add(kCoins);
    // The debug coins go both to the run's counter and to the saved total, which is written at
    // once.
    App::gameSaveData.collectedCoins += kCoins;
    DataManager::SaveData(App::gameSaveData);
}

}  // namespace

void PlayerInfoDialog::OnInit() {
    Game& game = *Game::Current();
    game.playerBehaviour->OnHealthChanged.Subscribe(this, &PlayerInfoDialog::RefreshPlayerHealth);
    game.playerBehaviour->OnMaxHealthChanged.Subscribe(this, &PlayerInfoDialog::OnMaxHealthChanged);
    game.OnGameStarted.Subscribe(this, &PlayerInfoDialog::OnGameStarted);
    for (Button* button : {woodResourceButton, metalResourceButton, goldResourceButton}) {
        button->OnClick.Subscribe(this, GrantDebugResources);
    }
    coinResourceButton->OnClick.Subscribe(this, GrantDebugCoins);
    game.dayNightManager->OnNightStarted.Subscribe(this, [this] { ShowCollectButton(false); });
    UpdateMaterials();
    // Sets the first state of the upgrades button; later changes come from the tutorial's
    // completion event.
    Async::DelayScaledTime(this, kSettleDelay, [this] { RefreshBackpackVisibility(); });
}

void PlayerInfoDialog::OnEnable() {
    BindWhenReady(*this, [this](Game& game) {
        for (const ResourceType type : kCounters) {
            game.GetResource(type).OnAmountChanged.Subscribe(this, &PlayerInfoDialog::UpdateMaterials);
        }
        Backpack(game).OnTutorialCompleted.Subscribe(this, &PlayerInfoDialog::RefreshBackpackVisibility);
        // The upgrade dialog may be missing, and then the HUD simply stays visible.
        if (auto* tree = game.UIManager->GetDialog<UpgradeDialog>()) {
            tree->OnOpened.Subscribe(this, &PlayerInfoDialog::SetButtonsVisibilityInUpgrades);
            tree->OnClosed.Subscribe(this, &PlayerInfoDialog::SetButtonsVisibilityInUpgrades);
        }
    });
}

void PlayerInfoDialog::OnDisable() {
    Game* game = Game::Current();
    // While the scene unloads, the objects behind these events may be gone too, so nothing is
    // unsubscribed.
    if (!game || SceneUnloading()) return;
    for (const ResourceType type : kCounters) game->GetResource(type).OnAmountChanged.Unsubscribe(this);
    Backpack(*game).OnTutorialCompleted.Unsubscribe(this);
    game->dayNightManager->OnNightStarted.Unsubscribe(this);
    if (auto* tree = game->UIManager->GetDialog<UpgradeDialog>()) {
        tree->OnOpened.Unsubscribe(this);
        tree->OnClosed.Unsubscribe(this);
    }
}

void PlayerInfoDialog::PlayCloseAnimation() {
    // Closing waits for the end of the fade, which runs in real time so that a stopped game cannot
    // hold it up.
    Fade(*canvasGroup, 0, 0.3F).InRealTime().OnComplete([this] { Close(); });
}

void PlayerInfoDialog::ShowCollectButton(bool show) const { collectResourceButton->gameObject->SetActive(show); }

void PlayerInfoDialog::UpdateMaterials() const {
    const Game& game = *Game::Current();
    WriteCounter(*soulsAmountText, *game.Souls);
    WriteCounter(*woodAmountText, *game.Wood);
    WriteCounter(*metalAmountText, *game.Stone);
    WriteCounter(*goldAmountText, *game.Gold);
    WriteCounter(*coinsAmountText, *game.Coins);
    WriteCounter(*scrapAmountText, *game.Scrap);
}

void PlayerInfoDialog::OnGameStarted() { SetMaxHealth(Game::Current()->playerBehaviour->MaxHealth); }

// Hearts come and go only at the end of the row, so the pool hands them out in the order of their places.
void PlayerInfoDialog::SetMaxHealth(int amount) {
    // Adds or removes just the difference and leaves the other hearts alone. With 3 hearts and an
    // amount of 5, two full ones are appended; with 5 hearts and an amount of 3, the last two go.
    while (std::ssize(hearts) < amount) {
        hearts.push_back(&healthPointPool->Take<HealthPointWidget>());
        hearts.back()->SetFull();
    }
    // A negative amount counts as 0; without the limit the loop would go on to call back() on an
    // empty vector.
    while (std::ssize(hearts) > std::max(amount, 0)) {
        hearts.back()->Deactivate();
        hearts.pop_back();
    }
}

void PlayerInfoDialog::OnMaxHealthChanged() {
    const Game& game = *Game::Current();
    const PlayerBehaviour& player = *game.playerBehaviour;
    // Has to be read before SetMaxHealth, which makes the two sizes equal.
    const bool grew = player.MaxHealth > std::ssize(hearts);
    SetMaxHealth(player.MaxHealth);
    for (int i = 0; i < std::ssize(hearts); ++i) {
        // Redraws the whole row without loss animations. If the maximum grows from 3 to 4 during
        // gameplay and health is 4, hearts 0 to 2 are set full and heart 3 plays the heal effect.
        // If health stays at 3, heart 2 plays it and heart 3 is set empty.
        if (i >= player.CurrentHealth) {
            hearts[i]->SetEmpty();
        } else if (grew && game.InGameplay && i == player.CurrentHealth - 1) {
            hearts[i]->HealUp();
        } else {
            hearts[i]->SetFull();
        }
    }
}

// Animates just the hearts whose state differs. With 4 full hearts and health down to 2, hearts 3
// and 2 shatter while 1 and 0 are left alone; when health returns to 3, heart 2 alone heals.
void PlayerInfoDialog::RefreshPlayerHealth() const {
    const int health = Game::Current()->playerBehaviour->CurrentHealth;
    for (int i = int(hearts.size()) - 1; i >= 0; --i) {
        if (i >= health) {
            hearts[i]->PlayerRemoveHealthAnimation();
        } else if (!hearts[i]->IsFull) {
            hearts[i]->HealUp();
        }
    }
}

// The groups are hidden by alpha, so their objects stay active and the counters keep up to date.
// The heart row is switched off as an object, yet the hearts vector keeps its entries.
void PlayerInfoDialog::SetButtonsVisibilityInUpgrades() const {
    const bool shown = !Game::Current()->InUpgrades;
    for (CanvasGroup* group : {canvasGroup, upgradesInfoCanvasGroup, coinsInfoCanvasGroup})
        group->alpha = shown ? 1 : 0;
    healthPointPool->gameObject->SetActive(shown);
}

void PlayerInfoDialog::RefreshBackpackVisibility() const {
    if (upgradesButtonCanvasGroup) upgradesButtonCanvasGroup->alpha = Backpack(*Game::Current()).IsCompleted() ? 1 : 0;
}

}  // namespace game
