/*
 * Builds the row at the bottom of the HUD: ammunition in the middle, the special skill on its left
 * and dynamite on its right. All three have the same frame, a group at alpha 0 that carries the
 * widget and its ClipPlayer, and a "Body" node with everything seen. The widgets share one opening
 * clip, which scales that node.
 */
#include "combat/skills/DynamiteInfoWidget.h"
#include "content/screens/hud/HudParts.h"
#include "engine/animation/ClipPlayer.h"
#include "screens/feedback/AmmoInfoWidget.h"
#include "screens/feedback/CharacterSkillInfoWidget.h"

namespace game::content {
namespace {

using namespace ui;

constexpr float kRowHeight = 104;  // of the row's middle, from the bottom of the screen
constexpr float kDialOffset = 230;

const AnimationClip* PopIn() {
    // Static, so that the pointer given to three widgets stays good after the builders return. The
    // track finds its node by the name "Body", so renaming that node would stop the pop. It grows
    // from 0.4 to 1.15 at 0.22 s, then settles at 1.
    static const AnimationClip clip =
        AnimationClip("PopIn", 0.4F).UniformScale("Body", {{0, 0.4F}, {0.22F, 1.15F}, {0.4F, 1}});
    return &clip;
}

void AddAmmo(Parent hud) {
    CanvasGroup& group = Group(hud, "Ammo", Around(kBottom, {0, kRowHeight}, {264, 92}), 0);
    auto& widget = group.gameObject->Add<AmmoInfoWidget>();
    widget.canvasGroup = &group;
    widget.animationPlayer = &group.gameObject->Add<ClipPlayer>();
    widget.openAmmoInfo = PopIn();
    RectTransform& body = Node(group, "Body");
    Image& plate = Chip(body, Fill());
    plate.outlineWidth = 3;
    plate.outlineColor = kSteel;
    Icon(body, "hud_bullet", At(kMidLeft, {22, 0}, {66, 66}));
    widget.ammoInfo = &Value(body, "", Inset(84, 6, 22, 6), 52);
}

void AddSkillDial(Parent hud) {
    // At 230 from the middle, a dial 128 wide begins at 166. The ammunition plate ends at 132,
    // which leaves 34 on either side.
    CanvasGroup& group = Group(hud, "SpecialSkill", Around(kBottom, {-kDialOffset, kRowHeight}, {128, 128}), 0);
    auto& widget = group.gameObject->Add<CharacterSkillInfoWidget>();
    widget.canvasGroup = &group;
    widget.animationPlayer = &group.gameObject->Add<ClipPlayer>();
    widget.openInfoClip = PopIn();
    RectTransform& body = Node(group, "Body");
    Box(body, Fill(), kNavy, Image::kRound);
    widget.progressImage = &RadialBar(body, Fill(), kMystic, 10);
    widget.skillIcon = &Icon(body, "", Fill(22));
    widget.timerText =
        &Value(Box(body, Around(kBottom, {0, 2}, {84, 38}), kNight, Image::kRound), "", Fill(), kSmallText);

    // Has a group of its own, so the skill's name can fade while the dial stays. Being under the
    // body, it pops along with it.
    widget.characterSkillCanvasGroup = &Group(body, "Banner", Around(kTop, {0, 46}, {500, 60}), 0);
    LinearLayout& banner = Pill(widget.characterSkillCanvasGroup, Sized(400, 60));
    // The text may grow to 440. With the pill's padding of 26 on each side that makes 492, still
    // inside the group's 500.
    widget.titleText = &FitWidth(Value(banner, "", Sized(400, 50), 32, kCenter, kMystic), 440);
}

void AddDynamiteDial(Parent hud) {
    CanvasGroup& group = Group(hud, "Dynamite", Around(kBottom, {kDialOffset, kRowHeight}, {128, 128}), 0);
    auto& widget = group.gameObject->Add<DynamiteInfoWidget>();
    widget.canvasGroup = &group;
    widget.animationPlayer = &group.gameObject->Add<ClipPlayer>();
    widget.openDynamyteInfo = PopIn();
    RectTransform& body = Node(group, "Body");
    Box(body, Fill(), kNavy, Image::kRound);
    widget.progressImage = &RadialBar(body, Fill(), kEmber, 10);
    Icon(body, "hud_dynamite", Fill(22));
    widget.timerText =
        &Value(Box(body, Around(kBottom, {0, 2}, {84, 38}), kNight, Image::kRound), "", Fill(), kSmallText);
}

}  // namespace

void AddWeaponRow(Parent hud) {
    AddAmmo(hud);
    AddSkillDial(hud);
    AddDynamiteDial(hud);
}

}  // namespace game::content
