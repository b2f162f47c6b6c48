/*
 * Draws three signs of harm over the screen: a border flash on each hit, a frost overlay for as
 * long as the frost lasts, and an arrow turned towards the attacker. The first two follow player
 * events that are bound while the dialog is enabled. The arrow is started through
 * ShowDamageDirection() and aimed again every late frame until its fade ends.
 */
#include "screens/feedback/DamageDialog.h"

#include "app/run/Helper.h"
#include "combat/player/PlayerBehaviour.h"
#include "combat/player/PlayerMovement.h"
#include "screens/hud/HudKit.h"

namespace game {
namespace {

constexpr float kOffScreenScale = 1.2F;  // pushes an overlay's rim past the edges of the screen

}  // namespace

void DamageDialog::OnEnable() {
    BindWhenReady(*this, [this](Game& game) {
        PlayerBehaviour& player = *game.playerBehaviour;
        player.OnDamageTaken.Subscribe(this, &DamageDialog::FlashBorder);
        player.playerMovement->OnFrostEnter.Subscribe(this, [this] { ShowFrost(true); });
        player.playerMovement->OnFrostExit.Subscribe(this, [this] { ShowFrost(false); });
    });
}

void DamageDialog::OnDisable() {
    if (!Game::Current()) return;
    PlayerBehaviour& player = *Game::Current()->playerBehaviour;
    player.OnDamageTaken.Unsubscribe(this);
    player.playerMovement->OnFrostEnter.Unsubscribe(this);
    player.playerMovement->OnFrostExit.Unsubscribe(this);
}

void DamageDialog::FlashBorder() const {
    GameObject& border = *damageOutlineImage->gameObject;
    // A hit during an earlier flash must stop that fade first, or two tweens would pull at the
    // same alpha.
    KillTweens(damageOutlineImage);
    ResetScale(border, kOffScreenScale);
    TweenScale(border, 1, 0.1F).SetEase(Ease::OutSine);
    TweenFade(*damageOutlineImage, 0.7F, 0.1F).SetEase(Ease::OutSine).OnComplete([this, &border] {
        Fade(*damageOutlineImage, 0, 0.4F).SetDelay(0.1F);
        TweenScale(border, kOffScreenScale, 0.4F).SetEase(Ease::InSine).SetDelay(0.1F);
    });
}

void DamageDialog::ShowFrost(bool show) const {
    GameObject& frost = *frostImage->gameObject;
    KillTweens(&frost);
    // Only the entry snaps to the outer scale; on the way out the overlay grows from whatever
    // scale it has reached.
    if (show) frost.SetLocalScale(kOffScreenScale);
    Refade(*frostImage, show ? 1 : 0, 0.2F);
    TweenScale(frost, show ? 1 : kOffScreenScale, 0.2F).SetEase(Ease::OutSine);
}

void DamageDialog::ShowDamageDirection(Vec3 attackerPosition) {
    visible = true;
    // Keeps the place and not the attacker, so the arrow points to where the blow came from even
    // if the attacker moves on.
    damageDealerPosition = attackerPosition;
    KillTweens(damageDirectionImage);
    TweenFade(*damageDirectionImage, 0.8F, 0.1F).SetEase(Ease::OutSine).OnComplete([this] {
        Fade(*damageDirectionImage, 0, 0.5F).SetDelay(0.1F).OnComplete([this] { visible = false; });
    });
}

void DamageDialog::OnLateFrame() {
    if (!visible) return;
    const Vec3 player = Game::Current()->playerBehaviour->Position();
    // Both points are projected onto the canvas first, because an angle in the world is not the
    // angle seen on screen.
    const Vec2 from = Helper::ConvertWorldPositionToCanvasAnchorPosition(player);
    const Vec2 to =
        Helper::ConvertWorldPositionToCanvasAnchorPosition(player + Direction(player, damageDealerPosition));
    const Vec2 heading = Normalized(to - from);
    damageDirectionRect->SetAnchoredPosition(from);
    // A heading of (1, 0) gives 0 degrees and (0, 1) gives 90, so the unturned picture has to
    // point right.
    damageDirectionRect->gameObject->SetLocalEuler({0, 0, std::atan2(heading.y, heading.x) * kToDegrees});
}

}  // namespace game
