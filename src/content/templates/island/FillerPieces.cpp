/*
 * Builds the filler pieces of an island: straight lanes, woods of three tiles, and single tiles.
 * Each builder makes a Piece with a fixed seed, adds tiles to it, and then sets trees, rocks and
 * one loot spot on each tile. The tiles draw from their piece's random stream, which is also the
 * one handed to Plant here, so an added or moved draw changes what is drawn after it in that
 * piece.
 */
#include "content/models/island/Hex.h"
#include "content/templates/island/Pieces.h"

namespace game::content {
namespace {

using hex::Step;

// The larger fillers may find no gap that fits them, so there are enough single tiles to do without them.
constexpr int kSingleTiles = hex::kCellCount - kStartPieceTiles - kFewestMoodTiles;
/// The corners of the largest square whose every corner can be worked on.
constexpr std::array<Vec3, 4> kSquare = {{{-1.38F, 0, -1.4F}, {1.38F, 0, -1.4F}, {1.38F, 0, 1.4F}, {-1.38F, 0, 1.4F}}};

struct Land {
    Ground ground;
    Growth growth;
};
constexpr Land kLands[] = {{Ground::Forest, Growth::Pines},   {Ground::Stony, Growth::Rocks},
                           {Ground::Meadow, Growth::Oaks},    {Ground::Flowers, Growth::Sparse},
                           {Ground::Meadow, Growth::Mixed},   {Ground::Heath, Growth::Firs},
                           {Ground::Autumn, Growth::Birches}, {Ground::Stony, Growth::Mixed}};

void Lane(GameObject& holder, int length, TreeKind kind, uint64_t seed) {
    Piece piece(holder, "Lane", seed);
    for (int i = 0; i < length; ++i) {
        const bool end = i == 0 || i == length - 1;
        // The first tile is turned by three sixths, so that the paths of both ends open onto the
        // lane. In a lane of three this also puts the rocks of the two ends on opposite sides.
        const Tile tile = piece.AddTile(end ? Ground::TrailEnd : Ground::Trail, Step(0) * float(i), i == 0 ? 3 : 0);
        tile.Tree(kind, {-2.1F, 0, 0});
        if (i % 2 == 0) {
            tile.Rock({2.1F, 0, 0});
        } else {
            tile.Tree(kind, {2.1F, 0, 0});
        }
        tile.LootSpot({0, 0, 1.85F});
    }
}

void Wood(GameObject& holder, Ground ground, Growth growth, uint64_t seed) {
    Piece piece(holder, "Wood", seed);
    for (const Vec3& cell : {kZero, Step(0), Step(1)}) {
        Plant(piece.AddTile(ground, cell, piece.random.Range(0, 6)), growth, piece.random);
    }
}

}  // namespace

void Plant(const Tile& tile, Growth growth, RandomStream& random) {
    const bool dense = growth != Growth::Sparse && growth != Growth::Rocks && random.Range(0, 3) > 0;
    const float turn = random.Range(0.F, 120.F);
    // Loose places lie 120 degrees apart. With a turn of 50, two nodes stand at 50 and 170 and the
    // loot spot gets 290. Even at the smallest radius, 1.7, they are about 2.9 apart, more than
    // the 2.8 that Tile asks for.
    const auto place = [&](int index) {
        return dense ? kSquare[index] : hex::Polar(turn + 120 * float(index), random.Range(1.7F, 1.9F));
    };
    const int nodes = dense ? 3 : growth == Growth::Sparse ? 1 : 2;
    for (int i = 0; i < nodes; ++i) {
        // Skills cost about as much stone as wood, so every stand of three has a rock in it.
        if (growth == Growth::Rocks || i == 2 || (growth == Growth::Mixed && i == 0)) {
            tile.Rock(place(i));
        } else if (growth == Growth::Mixed || growth == Growth::Sparse) {
            tile.Tree(TreeKind(random.Range(0, 4)), place(i));
        } else {
            // Only the four stands of a single kind of tree get here, so the cast holds as long as
            // Growth begins in the order of TreeKind.
            tile.Tree(TreeKind(growth), place(i));
        }
    }
    // The nodes took the places below this index; a dense stand has three, which leaves the last
    // corner of the square.
    tile.LootSpot(place(nodes));
}

void AddFillerPieces(GameObject& holder) {
    Lane(holder, 3, TreeKind::Birch, 31);
    Lane(holder, 3, TreeKind::Pine, 32);
    Lane(holder, 2, TreeKind::Oak, 33);
    Lane(holder, 2, TreeKind::Fir, 34);
    Wood(holder, Ground::Heath, Growth::Firs, 35);
    Wood(holder, Ground::Autumn, Growth::Birches, 36);
    for (int i = 0; i < kSingleTiles; ++i) {
        // The lands come round in turn: tile 8 is Forest with Pines again, but with seed 108
        // instead of 100.
        const Land& land = kLands[size_t(i) % std::size(kLands)];
        Piece piece(holder, "Filler", 100 + i);
        Plant(piece.AddTile(land.ground), land.growth, piece.random);
    }
}

}  // namespace game::content
