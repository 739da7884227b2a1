#pragma once

#include "base/JsonRecord.h"

#include <initializer_list>
#include <vector>

namespace Engine {

/// A smooth function through keys that never overshoots them; two keys give a straight line. Before the first key and
/// after the last it holds their values, and without keys it is 0. In JSON: `[[0, 0], [0.2, 1], [1, 0]]`.
class Curve {
public:
    struct Key {
        float Time = 0.0f;
        float Value = 0.0f;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : Curve(std::vector<Key>(keys)) {}
    /// Keys may come in any order. Two at one time make a step.
    explicit Curve(const std::vector<Key>& unsorted);

    // These run over the times 0 to 1.
    static Curve Linear(float from = 0.0f, float to = 1.0f);
    /// Starts slowly.
    static Curve EaseIn(float from = 0.0f, float to = 1.0f);
    /// Ends slowly.
    static Curve EaseOut(float from = 0.0f, float to = 1.0f);

    float Evaluate(float time) const;
    float operator()(float time) const { return Evaluate(time); }

    bool IsEmpty() const { return _points.empty(); }
    std::vector<Key> Keys() const;

private:
    struct Point : Key {
        float Slope = 0.0f;
    };

    /// The slopes are in multiples of the straight line's.
    static Curve Eased(float from, float to, float startSlope, float endSlope);

    std::vector<Point> _points;
};

} // namespace Engine

template <>
struct Base::JsonCodec<Engine::Curve> {
    static Json Write(const Engine::Curve& curve, const JsonOptions& options);
    static void Read(const Json& json, Engine::Curve& curve, const JsonOptions& options);
};
