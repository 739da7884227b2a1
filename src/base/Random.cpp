/*
 * Generates pseudo-random numbers, and points and rotations built from them. Every draw steps
 * `_state` through `Bits`, so the number and order of calls decide all later results.
 */
#include "base/Random.h"

#include <bit>
#include <cmath>
#include <numbers>

namespace Base {

Random::Random(std::uint64_t seed) {
    Bits();
    _state += seed;
    Bits();
}

std::uint32_t Random::Bits() {
    const std::uint64_t old = _state;
    _state = old * 6364136223846793005ULL + 1442695040888963407ULL;
    const auto mixed = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
    return std::rotr(mixed, static_cast<int>(old >> 59U));
}

int Random::Range(int min, int max) {
    const std::int64_t span = std::int64_t{max} - min;
    // Scales 32 random bits to the span, so `max` is left out: `Range(0, 10)` gives 0 to 9, and
    // `Range(10, 0)` gives 10 down to 1.
    const auto offset = static_cast<std::int64_t>((static_cast<std::uint64_t>(std::abs(span)) * Bits()) >> 32U);
    return static_cast<int>(span < 0 ? min - offset : min + offset);
}

float Random::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

float Random::Value() {
    constexpr float Largest = (1U << 24U) - 1U;
    // A `float` holds 24 bits exactly, so both 0 and 1 can come out.
    return static_cast<float>(Bits() >> 8U) / Largest;
}

Vector2 Random::InsideUnitCircle() {
    const float angle = Value() * 2.0f * std::numbers::pi_v<float>;
    // The root spreads points evenly over the area; without it they would crowd the centre.
    return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vector3 Random::InsideUnitSphere() {
    const Vector3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vector3 Random::OnUnitSphere() {
    const float height = Range(-1.0f, 1.0f);
    const float angle = Value() * 2.0f * std::numbers::pi_v<float>;
    const float radius = std::sqrt(1.0f - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Quaternion Random::Rotation() {
    const float share = Value();
    const float first = Value() * 2.0f * std::numbers::pi_v<float>;
    const float second = Value() * 2.0f * std::numbers::pi_v<float>;
    const float a = std::sqrt(1.0f - share);
    const float b = std::sqrt(share);
    // The squares of `a` and `b` add up to 1, so the quaternion has unit length.
    return {a * std::sin(first), a * std::cos(first), b * std::sin(second), b * std::cos(second)};
}

} // namespace Base
