#include "battle/cameras/FleetFraming.h"

#include "ships/Battlefield.h"
#include "ships/Ship.h"

namespace Quorvex {
namespace {

/// About half a hull's length, as a share of the distance from which a menu shows it.
constexpr float HullReachShare = 0.25f;
/// How far a ship may swing out of the battle space as it turns back.
constexpr float Overshoot = 8;

/// A ship that jumps into the battle waits far outside it.
bool HasArrived(const Ship& ship) {
    const Battlefield* battle = Battlefield::Current();
    if (battle == nullptr) {
        return true;
    }
    const Engine::Bounds space = battle->Space();
    const Vector3 place = ship.GetTransform().Position();
    return glm::distance(place, glm::clamp(place, space.Min, space.Max)) < Overshoot;
}

bool IsFramed(const Ship& ship) {
    return ship.ShipData && !ship.IsFighter() && HasArrived(ship);
}

float ReachOf(const Ship& ship) {
    return ship.ShipData->ModelCameraDistance * HullReachShare;
}

/// Calls `visit` with each ship's place along the view's axes, and how far its hull reaches from there.
template <class Visitor>
void ForEachHull(Quaternion view, const Visitor& visit) {
    for (const Ship* ship : Ship::All()) {
        if (IsFramed(*ship)) {
            visit(glm::conjugate(view) * ship->GetTransform().Position(), ReachOf(*ship));
        }
    }
}

/// How far back from the middle of the view the eye must stand for a hull at `offset` from there, along the view's
/// axes, to be inside.
float EyeDistance(Vector3 offset, float reach, Vector2 halfView) {
    const Vector2 across = (glm::abs(Vector2(offset)) + reach) / halfView - offset.z;
    return std::max(across.x, across.y);
}

} // namespace

std::optional<FleetFraming> FleetFraming::Find(Quaternion view, Vector2 halfView, float clearance) {
    // The left and bottom faces of the view's pyramid are pushed against the ships, and so are the right and top.
    constexpr float Far = std::numeric_limits<float>::max();
    Vector2 low(Far);
    Vector2 high(-Far);
    float nearest = Far;
    float farthest = -Far;
    ForEachHull(view, [&](Vector3 place, float reach) {
        low = glm::min(low, Vector2(place) - reach + place.z * halfView);
        high = glm::max(high, Vector2(place) + reach - place.z * halfView);
        nearest = std::min(nearest, place.z);
        farthest = std::max(farthest, place.z);
    });
    if (nearest > farthest) {
        return std::nullopt;
    }
    const Vector2 eyeDepths = (low - high) / (2.0f * halfView);
    const Vector3 centre((low + high) / 2.0f, (nearest + farthest) / 2);
    return FleetFraming{view * centre, centre.z - std::min({eyeDepths.x, eyeDepths.y, nearest - clearance})};
}

std::optional<FleetFraming> FleetFraming::Around(Vector3 centre, Quaternion view, Vector2 halfView, float clearance) {
    const Vector3 middle = glm::conjugate(view) * centre;
    std::optional<float> distance;
    ForEachHull(view, [&](Vector3 place, float reach) {
        // From the middle, along the view's axes: the eye must stand far enough back for the hull to be inside.
        const Vector3 offset = place - middle;
        distance = std::max({distance.value_or(0.0f), EyeDistance(offset, reach, halfView), clearance - offset.z});
    });
    if (!distance) {
        return std::nullopt;
    }
    return FleetFraming{centre, *distance};
}

} // namespace Quorvex
