/*
 * Builds the small live scenes that the menus show as pictures. Studio makes a frame with a glow,
 * a viewer and the picture of what it sees; the three public functions hang their models beneath
 * the viewer's object and return a setter, through which a dialog changes what is shown. Both
 * character scenes share AddCharacter, while the gun scene prepares a mount for each gun in the
 * database. The looping clips are function statics, because the players keep only their addresses.
 */
#include "content/screens/menus/Showcases.h"

#include "app/frame/App.h"
#include "content/models/menus/Dioramas.h"
#include "content/templates/player/CharacterDisplay.h"
#include "content/widgets/Widgets.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/ModelViewer.h"
#include "screens/prerun/GamePrepareDialog.h"
#include "screens/prerun/ModelSetters.h"

namespace game::content::menus {
using namespace ui;

namespace {
constexpr float kShownGunLength = 2;

// Callers add their models under the returned viewer's object. The glow reaches 60 beyond the
// frame on each side.
ModelViewer& Studio(Parent parent, const Place& place, Vec3 eye, Vec3 target) {
    RectTransform& frame = Node(parent, "Showcase", place);
    Glow(frame, Fill(-60), kAmber.WithAlpha(0.22F));
    auto& viewer = frame.gameObject->AddChild("Studio").Add<ModelViewer>();
    viewer.eye = eye;
    viewer.target = target;
    Model(frame, viewer, Fill());
    return viewer;
}

// The player stores the clip's address, so the clip must outlive the object; a temporary would
// leave it dangling.
void PlayForever(GameObject& object, const AnimationClip& clip) {
    auto& player = object.Add<ClipPlayer>();
    player.realTime = true;
    player.playOnEnable = &clip;
}

// Starts and ends at rest in the middle, so the loop has no jump. Swing(32, 10) is at 32 degrees
// after 2.5 seconds, back at 0 after 5, at -32 after 7.5 and at 0 again after 10.
AnimationClip Swing(float degrees, float seconds) {
    return AnimationClip("Swing", seconds, Wrap::Loop)
        .Rotation("", {{0, kZero},
                       {seconds / 4, {0, degrees, 0}},
                       {seconds / 2, kZero},
                       {seconds * 3 / 4, {0, -degrees, 0}},
                       {seconds, kZero}});
}

/// Fills a hand with the gun that the run would start with.
class ChosenGunHolder : public Component {
public:
    // Looks at the selection each frame, and does nothing when there is no choice, when it is
    // already held, or when the gun is locked. Browsing past a locked gun therefore leaves the
    // last unlocked one in the hand. The dialog and its weaponSelection must exist while this
    // runs.
    void OnFrame() override {
        const GunConfig* chosen = GamePrepareDialog::Find()->weaponSelection->SelectedGunConfig;
        if (!chosen || chosen == held || !LoadoutItem(chosen).Unlocked()) return;
        held = chosen;
        // Old models are hidden, not destroyed, and found again by displayName. Each gun is thus
        // built once, and two guns of one name would share a model.
        for (GameObject* model : gameObject->Children()) model->SetActive(false);
        GameObject* model = gameObject->Find(held->displayName);
        (model ? *model : gameObject->AddChild(held->displayName, *held->gunPrefab)).SetActive(true);
    }

private:
    const GunConfig* held = nullptr;
};

CharacterModelSetter& AddCharacter(GameObject& stand) {
    const CharacterDisplay display = AddCharacterDisplay(stand, "");
    display.gunHolder->Add<ChosenGunHolder>();
    auto& setter = stand.Add<CharacterModelSetter>();
    setter.skinnedMesh = display.skinnedMesh;
    setter.cigar = display.cigar;
    setter.characterAnimator = display.animator;
    return setter;
}

/// The gun, centred and brought to one length whatever its real size, and tilted up a little.
GameObject& AddGun(GameObject& turntable, const GunConfig& gun) {
    GameObject& mount = turntable.AddChild("Mount");
    GameObject& model = mount.AddChild("Model", *gun.gunPrefab);
    model.SetActive(true);
    // The box starts inside out, so the first vertex sets both corners. The prefab needs at least
    // one vertex, or the box stays that way.
    Vec3 lowest{1e6F};
    Vec3 highest{-1e6F};
    for (const MeshRenderer* part : model.GetAllInChildren<MeshRenderer>()) {
        for (const Vertex& vertex : part->mesh->Vertices()) {
            // Going through the world into the mount's space counts the offsets of the parts
            // within the prefab, and cancels the pose of everything above the mount.
            const Vec3 corner = mount.InverseTransformPoint(part->gameObject->TransformPoint(vertex.position));
            lowest = glm::min(lowest, corner);
            highest = glm::max(highest, corner);
        }
    }
    // Moves the middle of the box to the mount's origin, so that the gun turns about its own
    // centre: a box from -0.2 to 0.8 along z moves by -0.3.
    model.SetLocalPosition(-(lowest + highest) / 2.F);
    // Length rules for long guns, height for stubby ones. A gun 1 long and 0.3 high gives max(1,
    // 0.69) and scale 2; one 0.5 long and 0.4 high gives max(0.5, 0.92) and scale 2.17. The height
    // shown is thus at most 2 / 2.3, about 0.87.
    mount.SetLocalScale(kShownGunLength / std::max(highest.z - lowest.z, 2.3F * (highest.y - lowest.y)));
    mount.SetLocalEuler({-14, -70, 0});
    // Every mount starts hidden, since they all stand in the same place.
    mount.SetActive(false);
    return mount;
}
}  // namespace

CharacterModelSetter& CharacterShowcase(Parent parent, const Place& place) {
    GameObject& stand = Studio(parent, place, {0, 2.3F, 6.9F}, {0, 0.8F, 0}).gameObject->AddChild("Turntable");
    static const AnimationClip swing = Swing(32, 10);
    PlayForever(stand, swing);
    // The plinth is a child of the turntable, so it turns with the character.
    AddModel(stand, PlinthMesh());
    return AddCharacter(stand);
}

CharacterModelSetter& CampShowcase(Parent parent, const Place& place) {
    GameObject& camp = Studio(parent, place, {0, 4.1F, 10.9F}, {0, 0.55F, 0}).gameObject->AddChild("Camp");
    static const AnimationClip swing = Swing(9, 14);
    PlayForever(camp, swing);
    AddModel(camp, CampMesh());
    // The scale ends where it began, but the turn drops from 120 degrees back to 0, which is
    // unseen only if the flame looks alike every third of a turn. The linear keys hold the speed
    // steady across the join.
    static const AnimationClip flicker =
        AnimationClip("Flicker", 0.9F, Wrap::Loop)
            .Scale("", {{0, kOne},
                        {0.2F, {0.92F, 1.16F, 0.92F}},
                        {0.42F, {1.06F, 0.9F, 1.06F}},
                        {0.68F, {0.95F, 1.1F, 0.95F}},
                        {0.9F, kOne}})
            .Rotation("", {{0, kZero, Flow::Linear}, {0.9F, {0, 120, 0}, Flow::Linear}});
    PlayForever(*AddModel(camp, CampFlameMesh(), kCampFirePlace).gameObject, flicker);
    // A node of its own, so that the pose and the scale touch the character and not the camp.
    GameObject& stand = camp.AddChild("Stand");
    stand.SetLocalPose({0.25F, 0, 1.05F}, Yaw(-12));
    stand.SetLocalScale(1.2F);
    return AddCharacter(stand);
}

GunModelSetter& GunShowcase(Parent parent, const Place& place) {
    GameObject& studio = *Studio(parent, place, {0, 2.3F, 6.4F}, {0, 0.72F, 0}).gameObject;
    AddModel(studio, StumpPlinthMesh());
    auto& setter = studio.Add<GunModelSetter>();
    // The stump hangs on the studio and the guns on this node, so turning it leaves the stump
    // still.
    setter.gunContent = &studio.AddChild("Turntable");
    setter.gunContent->SetLocalPosition({0, 1.2F, 0});
    // The setter's list follows the order of the database, so one index fits both.
    for (const GunConfig& gun : App::Database->guns) setter.guns.push_back(&AddGun(*setter.gunContent, gun));
    return setter;
}

}  // namespace game::content::menus
