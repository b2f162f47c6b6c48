/*
 * Builds the landmark pieces of an island, such as a windmill with its field or a ring of stones.
 * Each builder lays out one Piece with its own seed: it sets a model on a tile, gives it posts and
 * blocks as obstacles, and marks a loot spot clear of them. Some landmarks also fade when they
 * hide the character, and Grow fills plain neighbouring tiles through Plant. Obstacles are
 * children of the model, so they move and turn with it.
 */
#include "app/frame/Constants.h"
#include "combat/player/HidableObject.h"
#include "content/effects/EffectKit.h"
#include "content/models/island/Hex.h"
#include "content/models/island/LandmarkMeshes.h"
#include "content/templates/island/Pieces.h"
#include "engine/physics/Collider.h"
#include "world/map/Scenery.h"

namespace game::content {
namespace {

using hex::Step;

/// As far from a landmark as a scrap pile can lie and still be worked on beside a cover.
constexpr Vec3 kFront{0, 0, -1.9F};

void Grow(Piece& piece, Ground ground, Vec3 cell, Growth growth) {
    Plant(piece.AddTile(ground, cell), growth, piece.random);
}

void AddFireflies(GameObject& model, Color color) {
    ParticleSystem& motes = fx::At(fx::Motes(model, color, 3, 5), {0, 0.5F, 0});
    motes.style.speed = {0.1F, 0.3F};
    motes.style.lifetime = {2, 3};
    motes.style.size = {0.12F, 0.2F};
}

/// Like everything near a side, it leaves room to pass while the tiles to its left and right are covered.
void AddFieldFence(GameObject& field) { AddBlock(field, {0, 0, 3.05F}, {2, 0.9F, 0.2F}); }

void WindmillPiece(GameObject& holder) {
    Piece piece(holder, "Windmill", 21);
    const Tile yard = piece.AddTile(Ground::Bare);
    BuildWindmill(yard.Add("Windmill", {0, 0, 1.5F}));
    yard.LootSpot(kFront);
    // A tile at Step(2) that is turned by 2 has its -z towards the first tile. So the loot spot
    // lies on the mill's side of the field, and the fence, at +z, on the far side.
    const Tile field = piece.AddTile(Ground::Bare, Step(2), 2);
    GameObject& wheat = field.Model(WheatFieldMesh());
    AddFieldFence(wheat);
    AddPost(wheat, {-3, 0, 0}, 0.7F, 1.2F);
    field.LootSpot(kFront);
    Grow(piece, Ground::Flowers, Step(3), Growth::Oaks);
}

void BigTreePiece(GameObject& holder) {
    Piece piece(holder, "BigTree", 22);
    const Tile glade = piece.AddTile(Ground::Flowers);
    GameObject& tree = glade.Add("BigTree", {0, 0, 1.4F});
    auto& visuals = tree.Add<BigTreeVisuals>();
    visuals.trunk = &AddModel(tree, BigTrunkMesh());
    visuals.leafes = &AddModel(tree, BigCrownMesh());
    // The stump is built along with the tree but starts switched off; BigTreeVisuals holds it
    // together with the trunk and the crown.
    visuals.cutoff = AddModel(tree, BigStumpMesh(), kZero, ShadowMode::Off).gameObject;
    visuals.cutoff->SetActive(false);
    // The trigger surrounds the crown, from 1.4 to 8.6 above the ground. FadeWhenInTheWay is not
    // used here, so this builder hooks up no change of opacity itself.
    tree.Add<SphereCollider>(3.6F, kUp * 5.F).SetTrigger().seenByRays = SeenByRays::Always;
    tree.Add<HidableObject>();
    AddPost(tree, kZero, 0.95F, 4);
    fx::At(fx::Looping(fx::Leaves(tree, Color::Hex(0xFFB5C8), 0, 4), 3), {0, 4, 0}).style.lifetime = {3, 4};
    glade.LootSpot(kFront);
    Grow(piece, Ground::Flowers, Step(3), Growth::Sparse);
}

void GraveyardPiece(GameObject& holder) {
    Piece piece(holder, "Graveyard", 23);
    // The half turn points this tile's -z at the hill, whose own -z points back. Both loot spots
    // thus lie near the side that the two tiles share, and the block at z 2.5 stands at the
    // opposite edge.
    const Tile yard = piece.AddTile(Ground::Bare, kZero, 3);
    GameObject& graves = yard.Model(GraveyardMesh());
    AddBlock(graves, {0, 0, 2.5F}, {2.4F, 0.9F, 0.6F});
    for (const float x : {-2.3F, -0.8F, 0.8F}) AddPost(graves, {x, 0, 0.4F}, 0.25F, 0.9F);
    // At a height of 2 this is the one obstacle among the graves that stops shots; the others are
    // 0.9 high and only block the way.
    AddPost(graves, {2.8F, 0, 0.2F}, 0.3F, 2);
    AddFireflies(graves, palette::kSoul);
    yard.LootSpot(kFront);
    const Tile hill = piece.AddTile(Ground::Forest, Step(0));
    GameObject& crypt = hill.Model(CryptMesh(), {0, 0, 1.4F}, 180);
    AddBlock(crypt, kZero, {2.6F, 2.5F, 2.8F});
    FadeWhenInTheWay(crypt, {2.6F, 2.8F, 2.8F});
    hill.LootSpot(kFront);
}

void RuinsPiece(GameObject& holder) {
    Piece piece(holder, "Ruins", 24);
    const Tile court = piece.AddTile(Ground::Bare);
    GameObject& temple = court.Model(RuinedTempleMesh());
    // A height of 1.3 keeps the columns just under the height of a shot, so one can fire across
    // the court but not walk through them.
    for (int i = 0; i < kTempleColumns; ++i) AddPost(temple, hex::Corner(i, kTempleRadius), 0.35F, 1.3F);
    court.LootSpot(kZero);
    const Tile keep = piece.AddTile(Ground::Bare, Step(1), 1);
    GameObject& tower = keep.Model(RuinedTowerMesh(), {0, 0, 1.5F});
    AddPost(tower, kZero, 1.55F, 2.5F);
    FadeWhenInTheWay(tower, {2.8F, 3, 2.8F});
    keep.LootSpot(kFront);
    Grow(piece, Ground::Stony, Step(2), Growth::Mixed);
}

void QuarryPiece(GameObject& holder) {
    Piece piece(holder, "Quarry", 25);
    const Tile pit = piece.AddTile(Ground::Bare);
    GameObject& works = pit.Model(QuarryMesh());
    // The block reaches from z 0.755 to 2.605, which leaves the front of the pit open for the loot
    // spot at -1.9.
    AddBlock(works, {0, 0, 1.68F}, {2.9F, 1.8F, 1.85F});
    AddPost(works, {1.8F, 0, 0.4F}, 0.3F, 1.3F);
    AddPost(works, {-2.2F, 0, -0.9F}, 0.5F, 0.9F);
    pit.LootSpot(kFront);
    Grow(piece, Ground::Stony, Step(3), Growth::Rocks);
    Grow(piece, Ground::Stony, Step(4), Growth::Rocks);
}

void PondPiece(GameObject& holder) {
    Piece piece(holder, "Pond", 26);
    const Tile bank = piece.AddTile(Ground::Bare);
    GameObject& pond = bank.Model(PondMesh(), {0, 0, 1.3F});
    // The water is kept clear by a post as wide as 1.7 and only 1 high: characters go round it,
    // and shots pass over.
    AddPost(pond, kZero, 1.7F, 1);
    AddFireflies(pond, palette::kFlame);
    bank.LootSpot(kFront);
    Grow(piece, Ground::Autumn, Step(3), Growth::Birches);
}

void HomesteadPiece(GameObject& holder) {
    Piece piece(holder, "Homestead", 27);
    const Tile yard = piece.AddTile(Ground::TrailEnd);
    GameObject& cabin = yard.Model(CabinMesh(), {0, 0, 1.1F}, 180);
    AddBlock(cabin, kZero, {3.1F, 2.5F, 3.2F});
    // This lower block touches the cabin's wall: the main one ends at 3.1 / 2 = 1.55, and this one
    // starts at 1.9 - 0.35 = 1.55. As the cabin is turned by 180, it lies on the tile's -x side.
    AddBlock(cabin, {1.9F, 0, 0}, {0.7F, 0.8F, 1.6F});
    FadeWhenInTheWay(cabin, {3.4F, 3, 3.6F});
    fx::At(fx::Smoke(cabin, palette::kCream, 2, 1.3F), kCabinChimneyTop);
    yard.LootSpot(kFront);
    const Tile plot = piece.AddTile(Ground::Bare, Step(3), 3);
    GameObject& pumpkins = plot.Model(PumpkinPatchMesh());
    AddFieldFence(pumpkins);
    AddPost(pumpkins, {0, 0, 1}, 0.2F, 1.3F);
    plot.LootSpot(kFront);
}

void StoneCirclePiece(GameObject& holder) {
    Piece piece(holder, "StoneCircle", 28);
    const Tile green = piece.AddTile(Ground::Bare);
    GameObject& circle = green.Model(StoneCircleMesh());
    for (int i = 0; i < kStandingStones; ++i) {
        // The angle is worked out in floats, so the stones stay evenly spaced even if their number
        // does not divide 360. They are 2 high and give cover from shots.
        AddPost(circle, hex::Polar(360.F * float(i) / kStandingStones, kStoneCircleRadius), 0.42F, 2);
    }
    AddFireflies(circle, palette::kSoul);
    green.LootSpot(kZero);
}

void ToadstoolPiece(GameObject& holder) {
    Piece piece(holder, "Toadstools", 29);
    const Tile hollow = piece.AddTile(Ground::Forest);
    GameObject& grove = hollow.Model(ToadstoolsMesh());
    // The first three numbers of a stalk are its place and w its size: a w of 0.5 gives a post
    // with a radius of 0.4.
    for (const Vec4& stalk : kToadstools) AddPost(grove, Vec3(stalk), stalk.w * 0.8F, 1.3F);
    AddFireflies(grove, palette::kMystic);
    hollow.LootSpot({0.8F, 0, -1.5F});
}

}  // namespace

void BuildWindmill(GameObject& root) {
    // The mill itself faces world left; its tower is turned on, so that the camera sees the sails.
    GameObject& tower = *AddModel(root, WindmillMesh()).gameObject;
    tower.SetLocalRotation(Yaw(-62));
    // The sails hang from the tower, not from the root, so they take on its turn and stay on the
    // hub.
    root.Add<Windmill>().propeler = AddModel(tower, WindmillSailsMesh(), kWindmillHub).gameObject;
    AddPost(root, kZero, 1.65F, 4);
    // This has to come after the tower and the sails are added, because only the renderers that
    // exist at the call are made to fade.
    FadeWhenInTheWay(root, {3, 6, 3.6F});
}

void AddMoodPieces(GameObject& holder) {
    // These pieces have 3, 2, 2, 3, 3, 2, 2, 1 and 1 tiles. The six smallest add up to 10, which
    // is kFewestMoodTiles; a change of size here may have to change that number, and with it the
    // count of single filler tiles.
    for (const auto add : {WindmillPiece, BigTreePiece, GraveyardPiece, RuinsPiece, QuarryPiece, PondPiece,
                           HomesteadPiece, StoneCirclePiece, ToadstoolPiece}) {
        add(holder);
    }
}

}  // namespace game::content
