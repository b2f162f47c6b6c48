#pragma once

#include <vector>

#include "app/dialogs/Dialog.h"
#include "app/frame/GameObjectPool.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace game {

class EnemyBehaviour;
class EnemyDirectionDialog;

/// Clings to the edge of the screen on the side where its enemy is.
class EnemyDirectionIndicator : public Component, public IPoolable {
public:
    RectTransform* rectTransform = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    /// Turned so that its top points at the enemy. May be null.
    GameObject* pointer = nullptr;
    Ref<EnemyBehaviour> enemyBehaviour;

    void Setup(EnemyBehaviour& enemy, EnemyDirectionDialog& dialog);
    void Hide();

    void OnFrame() override;

private:
    void MoveToEdge();

    EnemyDirectionDialog* enemyDirectionDialog = nullptr;
    bool isHiding = false;
};

/// Shows where the last few enemies of a night are.
class EnemyDirectionDialog : public Dialog {
public:
    GameObjectPool* indicatorsPool = nullptr;
    std::vector<EnemyDirectionIndicator*> activeDirections;

    void RemoveIndicator(EnemyDirectionIndicator* indicator) { std::erase(activeDirections, indicator); }

    void OnPhysicsStep() override;
};

}  // namespace game
