/*
 * Finds one rotation for the whole system by matching the directions of its bodies to a
 * composition's places in the picture.
 */
#include "battle/space/Staging.h"

#include "battle/space/SpaceContent.h"

namespace Quorvex {
namespace {

Vector3 Towards(Vector2 place) {
    // A positive pitch looks down, so the height is negated: the place (30, 10) becomes a pitch of
    // -10 and a heading of 30.
    return Engine::FromEuler(-place.y, place.x, 0) * Engine::Axis::Forward;
}

/// Takes `from` to `to`, and rolls about that until `fromSide` lies towards `toSide`.
Quaternion Align(Vector3 from, Vector3 fromSide, Vector3 to, Vector3 toSide) {
    return Engine::LookRotation(to, toSide) * glm::inverse(Engine::LookRotation(from, fromSide));
}

} // namespace

Quaternion StagingRotation(std::optional<Vector3> planet, std::optional<Vector3> sun,
                           std::span<const Composition> compositions) {
    if (compositions.empty() || (!planet && !sun)) {
        return {};
    }
    if (!planet || !sun) {
        const Vector2 place = planet ? compositions.front().Planet : compositions.front().Sun;
        return Align(planet ? *planet : *sun, Engine::Axis::Up, Towards(place), Engine::Axis::Up);
    }
    const float apart = Engine::Angle(*planet, *sun);
    const Composition& best = *std::ranges::min_element(compositions, {}, [apart](const Composition& composition) {
        return std::abs(Engine::Angle(Towards(composition.Planet), Towards(composition.Sun)) - apart);
    });
    // A turn keeps the angle between the bodies, so only the planet is sure to hit its place.
    // Bodies 50 degrees apart in a composition of 60 leave the sun 10 short, on the arc to its
    // place.
    return Align(*planet, Engine::Normalized(*sun), Towards(best.Planet), Towards(best.Sun));
}

} // namespace Quorvex
