/*
 * Sets up the enemy side of a run. AddEnemies hangs the manager and its pool under one holder,
 * then puts the feedback marks on the ground and the enemies' attacks and effects into the pools
 * the run already has. The pool gets a builder function per kind, which leads to BuildEnemy. The
 * edge markers are separate: they live on a screen canvas and come from a pool of their own.
 */
#include "content/templates/enemies/Enemies.h"

#include "app/run/Game.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/enemies/feedback/EnemyDirectionDialog.h"
#include "combat/enemies/feedback/TargetIndicators.h"
#include "combat/player/PlayerBehaviour.h"
#include "content/effects/enemies/EnemyEffects.h"
#include "content/models/Palette.h"
#include "content/widgets/Widgets.h"
#include "engine/render/SpriteRenderer.h"

namespace game::content {
namespace {
constexpr int kMarkers = 5;

// Enough for a first night; the pool grows with the later ones.
constexpr std::pair<EnemyKind, int> kPoolSizes[] = {{EnemyKind::shambler, 8}, {EnemyKind::healer, 1},
                                                    {EnemyKind::thrower, 1},  {EnemyKind::smasher, 1},
                                                    {EnemyKind::exploder, 1}, {EnemyKind::crawler, 1}};

SpriteRenderer& GroundSprite(GameObject& parent, SpriteShape shape, Vec2 size, Color color) {
    return parent.AddChild("Mark").Add<SpriteRenderer>(shape, size, color, Facing::Ground);
}

// The indicator sits on the outer object and the ring is its child, so the ring can start hidden
// without switching off the component that shows it.
void AddTargetRing(GameObject& parent) {
    constexpr Color kColor = palette::kDanger.WithAlpha(0.9F);
    auto& indicator = parent.AddChild("TargetRing").Add<ZombieTargetedIndicator>();
    GameObject& ring = indicator.gameObject->AddChild("Ring");
    ring.SetActive(false);
    indicator.groundIndicator = &ring;
    GroundSprite(ring, SpriteShape::Ring, Vec2(1.5F), kColor).thickness = 0.08F;
    // The ring is 1.5 across, so a distance of 0.76 puts the diamonds right on its 0.75 edge,
    // turned outwards.
    for (const float yaw : {45.F, 135.F, 225.F, 315.F}) {
        GroundSprite(ring, SpriteShape::Diamond, {0.2F, 0.4F}, kColor)
            .gameObject->SetLocalPose(Yaw(yaw) * kForward * 0.76F, Yaw(yaw));
    }
}

// The character faces its target, so a mark ahead of its feet points at the danger.
void AddDangerMarker(GameObject& character) {
    // Alpha zero keeps the mark unseen until the indicator, which is given this sprite, raises it.
    auto& sprite = GroundSprite(character, SpriteShape::Diamond, {0.5F, 0.7F}, palette::kDanger.WithAlpha(0));
    sprite.gameObject->SetLocalPosition({0, 0.07F, 1.05F});
    sprite.gameObject->Add<DangerDirectionIndicator>().spriteRenderer = &sprite;
}

void BuildEdgeMarker(GameObject& root) {
    constexpr Color kColor = Color::Hex(0xE03A30);
    auto& marker = root.Add<EnemyDirectionIndicator>();
    marker.rectTransform = &ui::Shape(root, ui::Sized(76, 76));
    marker.canvasGroup = &root.Add<CanvasGroup>();
    // Lets presses through to whatever lies under the marker.
    marker.canvasGroup->blocksPointer = false;
    marker.pointer = ui::Node(root, "Pointer").gameObject;
    // A 42-unit square on its corner reaches about 30 from its middle. Placed 28 out, its tip ends
    // near 58, some 20 past the 38-unit edge of the disc. It hangs from the pointer, so turning
    // that swings the tip around while the skull stays upright.
    ui::Box(marker.pointer, ui::Centered({42, 42}, {0, 28}), kColor, 5).gameObject->SetLocalEuler({0, 0, 45});
    ui::Box(root, ui::Fill(), kColor, Image::kRound);
    ui::Icon(root, "skull", ui::Fill(12));
}
}  // namespace

void AddEnemies(GameObject& root, Game& game) {
    GameObject& holder = root.AddChild("Enemies");
    game.enemyManager = &holder.Add<EnemyManager>();
    auto& pool = holder.AddChild("EnemyPool").Add<GameObjectPool>();
    game.enemyManager->enemyPool = &pool;
    for (const auto& entry : kPoolSizes) {
        const EnemyKind kind = entry.first;
        // The kind is captured by value, so the builder does not depend on the loop's variables.
        pool.AddMembers(NameOf(kind), entry.second, [kind](GameObject& enemy) { BuildEnemy(enemy, kind); });
    }
    AddTargetRing(holder);
    // Parented to the character rather than the holder, so that the mark turns with it.
    AddDangerMarker(*game.playerBehaviour->gameObject);
    AddEnemyAttacks(*game.bulletPool, *game.vfxPool);
    AddEnemyEffects(*game.vfxPool);
}

void AddEnemyDirectionDialog(GameObject& canvas) {
    auto& dialog = ui::Overlay<EnemyDirectionDialog>(canvas, "EnemyDirectionDialog");
    dialog.indicatorsPool = &ui::Node(dialog, "Markers").gameObject->Add<GameObjectPool>();
    dialog.indicatorsPool->AddMembers("EnemyMarker", kMarkers, BuildEdgeMarker);
}

}  // namespace game::content
