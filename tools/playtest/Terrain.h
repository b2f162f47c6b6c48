#pragma once

#include <optional>
#include <vector>

#include "app/Prelude.h"

namespace game::playtest {

/// The bot's own map of where the character can stand: a grid over the bought tiles.
class Terrain {
public:
    void Survey();
    /// Units to the nearest obstacle; 0 where the character cannot stand.
    float Room(Vec3 point) const { return room[CellOf(point)]; }

    /// Works out every way from here, for the two questions below.
    void StartFrom(Vec3 point);
    struct Route {
        float length;
        Vec3 heading;
    };
    /// To the nearest place within `reach` of the goal; nothing when there is no way.
    std::optional<Route> RouteTo(Vec3 goal, float reach) const;

private:
    static constexpr int kAcross = 192;
    static constexpr float kCell = 0.5F;

    static int CellOf(Vec3 point);
    static Vec3 PointOf(int cell);

    std::vector<float> room = std::vector<float>(size_t{kAcross} * kAcross);
    std::vector<int> steps;
    std::vector<int> cameFrom;
    Vec3 start = kZero;
};

}  // namespace game::playtest
