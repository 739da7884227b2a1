#pragma once

#include "base/Random.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

/// The draws and look-ups that the makers of a star system share.
namespace Quorvex::SpaceDraws {

inline constexpr float FullTurn = 360;

inline float Within(Vector2 range, Base::Random& random) {
    return random.Range(range.x, range.y);
}

/// Euler angles; x is drawn first and z last.
inline Vector3 Angles(Base::Random& random) {
    return {random.Range(0.0f, FullTurn), random.Range(0.0f, FullTurn), random.Range(0.0f, FullTurn)};
}

/// An index beyond either end gives the asset at that end. Throws when there is none.
inline const std::string& ClampedAt(const std::vector<std::string>& assets, int index) {
    if (assets.empty()) {
        throw std::out_of_range("the star system needs a model from an empty list");
    }
    return assets[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(assets.size()) - 1))];
}

} // namespace Quorvex::SpaceDraws
