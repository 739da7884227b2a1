/*
 * Lays points along the object's path and draws them as ribbons that narrow or widen and fade with
 * age. Advance moves the clock, lets Extend add points and drops old ones; Draw derives the looks
 * from each point's age.
 */
#include "engine/effects/TrailRenderer.h"

#include "engine/effects/EffectBatch.h"

namespace Engine {
namespace {

/// A trail is made of about this many straight parts, however fast its object moves.
constexpr float Segments = 10;

} // namespace

void TrailRenderer::Clear() {
    _points.clear();
    _lastPosition.reset();
    _now = 0;
}

void TrailRenderer::SetEmitting(bool emitting) {
    _emitting = emitting;
    if (emitting) {
        WakeUp();
    }
}

void TrailRenderer::OnEnable() {
    Effect::OnEnable();
    Clear();
}

void TrailRenderer::Advance(float seconds) {
    _now = _points.empty() ? 0 : _now + seconds;
    if (_emitting) {
        Extend(GetTransform().Position());
    } else {
        // Emitting again then starts a new piece instead of bridging the gap.
        _lastPosition.reset();
    }
    // The oldest point stays while the part that it begins is still partly alive.
    while (!_points.empty() && Age(_points[std::min<std::size_t>(1, _points.size() - 1)]) >= Lifetime) {
        _points.erase(_points.begin());
    }
    if (DestroyWhenFaded && _points.empty()) {
        GetObject().Destroy();
    } else if (!_emitting && _points.empty()) {
        Rest();
    }
}

// The first call after a reset just notes the position, since a part needs two ends.
void TrailRenderer::Extend(Vector3 position) {
    const std::optional<Vector3> last = std::exchange(_lastPosition, position);
    if (!last || Near(*last, position)) {
        return;
    }
    if (_points.empty() || !Near(_points.back().Position, *last)) {
        _points.push_back({.Position = *last, .Born = _now, .AfterGap = true});
    }
    // With a lifetime of 1, the head is replaced while the point before it is younger than 0.1
    // seconds; after that it stays and a new head follows.
    const bool headIsLoose =
        _points.size() > 1 && !_points.back().AfterGap && Age(_points[_points.size() - 2]) < Lifetime / Segments;
    if (headIsLoose) {
        _points.pop_back();
    }
    _points.push_back({.Position = position, .Born = _now});
}

void TrailRenderer::Draw(EffectBatch& batch) const {
    for (std::size_t i = 0; i < _points.size(); ++i) {
        const Point& point = _points[i];
        Vector3 position = point.Position;
        const float age = Age(point);
        // Slides the expired end along its part, so the trail shortens smoothly. With ages 1.2 and
        // 0.8 and a lifetime of 1, it is drawn halfway.
        if (age > Lifetime && i + 1 < _points.size() && !_points[i + 1].AfterGap) {
            position = Lerp(position, _points[i + 1].Position, InverseLerp(age, Age(_points[i + 1]), Lifetime));
        }
        if (point.AfterGap) {
            batch.EndRibbon(Paint);
        }
        const float along = InverseLerp(0, Lifetime, age);
        Color tint = Lerp(StartColor, EndColor, along);
        tint.A *= 1 - along;
        batch.AddRibbonPoint({position, batch.AtLeast(Lerp(StartWidth, EndWidth, along), MinPixels, position), tint});
    }
    batch.EndRibbon(Paint);
}

} // namespace Engine
