/*
 * Builds a smooth curve through keys and reads it at any time. The constructor sorts the keys and
 * gives each a slope drawn from its neighbours; evaluation finds the two keys around a time and
 * joins them with a cubic that keeps both slopes. The easing curves are straight lines with their
 * end slopes scaled. JSON holds just times and values, and reading derives the slopes from them
 * again.
 */
#include "engine/animation/Curve.h"

#include "base/JsonFields.h"

#include <algorithm>

namespace Engine {
namespace {

float SlopeBetween(const Curve::Key& from, const Curve::Key& to) {
    // Keys at one time count as level, which avoids a division by zero.
    return to.Time > from.Time ? (to.Value - from.Value) / (to.Time - from.Time) : 0.0f;
}

/// The harmonic mean, and level at a peak or a valley: with these slopes no piece overshoots its keys.
float Blend(float before, float after) {
    // The product is above 0 only for slopes of the same sign, so the sum can't be 0. Slopes of 1
    // and 3 give 6 / 4 = 1.5.
    return before * after > 0.0f ? 2.0f * before * after / (before + after) : 0.0f;
}

} // namespace

Curve::Curve(const std::vector<Key>& unsorted) {
    std::vector<Key> keys;
    for (const Key& key : unsorted) {
        // Goes in behind keys of the same time, so the given order decides which value a step
        // leaves and which it reaches.
        keys.insert(std::ranges::upper_bound(keys, key.Time, {}, &Key::Time), key);
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const bool first = i == 0;
        const bool last = i + 1 == keys.size();
        const float before = first ? 0.0f : SlopeBetween(keys[i - 1], keys[i]);
        const float after = last ? 0.0f : SlopeBetween(keys[i], keys[i + 1]);
        _points.push_back({keys[i], first ? after : last ? before : Blend(before, after)});
    }
}

Curve Curve::Linear(float from, float to) {
    return {{0.0f, from}, {1.0f, to}};
}

Curve Curve::EaseIn(float from, float to) {
    // Works out as the square of the time: halfway through, a quarter of the rise is done.
    // `EaseOut` mirrors it with three quarters.
    return Eased(from, to, 0.0f, 2.0f);
}

Curve Curve::EaseOut(float from, float to) {
    return Eased(from, to, 2.0f, 0.0f);
}

Curve Curve::Eased(float from, float to, float startSlope, float endSlope) {
    Curve curve = Linear(from, to);
    curve._points.front().Slope *= startSlope;
    curve._points.back().Slope *= endSlope;
    return curve;
}

float Curve::Evaluate(float time) const {
    if (_points.empty()) {
        return 0.0f;
    }
    // The first key later than `time`. At a step this picks the value after it, and the span below
    // is always above 0.
    const auto next = std::ranges::upper_bound(_points, time, {}, &Key::Time);
    if (next == _points.begin()) {
        return next->Value;
    }
    const Point& from = *(next - 1);
    if (next == _points.end()) {
        return from.Value;
    }
    // A cubic Hermite piece: the straight line, bent by how far each end's slope departs from it.
    const float span = next->Time - from.Time;
    const float rise = next->Value - from.Value;
    const float t = (time - from.Time) / span;
    const float bend = (1.0f - t) * (from.Slope * span - rise) - t * (next->Slope * span - rise);
    return from.Value + t * (rise + (1.0f - t) * bend);
}

std::vector<Curve::Key> Curve::Keys() const {
    return {_points.begin(), _points.end()};
}

} // namespace Engine

namespace Base {

Json JsonCodec<Engine::Curve>::Write(const Engine::Curve& curve, const JsonOptions&) {
    Json keys = Json::Array();
    for (const Engine::Curve::Key& key : curve.Keys()) {
        keys.Push(Json::Array({key.Time, key.Value}));
    }
    return keys;
}

void JsonCodec<Engine::Curve>::Read(const Json& json, Engine::Curve& curve, const JsonOptions& options) {
    // Null leaves the curve as it was.
    if (json.IsNull()) {
        return;
    }
    using Pairs = std::vector<std::array<float, 2>>;
    Pairs pairs;
    JsonCodec<Pairs>::Read(json, pairs, options);
    std::vector<Engine::Curve::Key> keys;
    for (const auto& [time, value] : pairs) {
        keys.push_back({time, value});
    }
    curve = Engine::Curve(keys);
}

} // namespace Base
