#pragma once

#include "base/Vector.h"

#include <cstdint>
#include <iterator>

namespace Base {

/// A uniform random source (PCG32). One seed gives the same draws on every machine. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed);

    std::uint32_t Bits();
    /// From `min` up to but excluding `max`; `min` when they are equal. With `max` below `min` it counts downwards.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    /// From 0 to 1, both included.
    float Value();

    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();
    Quaternion Rotation();

    /// One element of a list that is not empty.
    template <class List>
    auto& Pick(List& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

private:
    std::uint64_t _state = 0;
};

} // namespace Base
