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
}

void TrailRenderer::OnEnable() {
    Effect::OnEnable();
    Clear();
}

void TrailRenderer::Advance(float seconds) {
    for (Point& point : _points) {
        point.Age += seconds;
    }
    if (Emitting) {
        Extend(GetTransform().Position());
    } else {
        _lastPosition.reset();
    }
    // The oldest point stays while the part that it begins is still partly alive.
    while (!_points.empty() && _points[std::min<std::size_t>(1, _points.size() - 1)].Age >= Lifetime) {
        _points.erase(_points.begin());
    }
    if (DestroyWhenFaded && _points.empty()) {
        GetObject().Destroy();
    }
}

void TrailRenderer::Extend(Vector3 position) {
    const std::optional<Vector3> last = std::exchange(_lastPosition, position);
    if (!last || Near(*last, position)) {
        return;
    }
    if (_points.empty() || !Near(_points.back().Position, *last)) {
        _points.push_back({.Position = *last, .AfterGap = true});
    }
    const bool headIsLoose =
        _points.size() > 1 && !_points.back().AfterGap && _points[_points.size() - 2].Age < Lifetime / Segments;
    if (headIsLoose) {
        _points.pop_back();
    }
    _points.push_back({.Position = position});
}

void TrailRenderer::Draw(EffectBatch& batch) const {
    for (std::size_t i = 0; i < _points.size(); ++i) {
        const Point& point = _points[i];
        Vector3 position = point.Position;
        if (point.Age > Lifetime && i + 1 < _points.size() && !_points[i + 1].AfterGap) {
            position = Lerp(position, _points[i + 1].Position, InverseLerp(point.Age, _points[i + 1].Age, Lifetime));
        }
        if (point.AfterGap) {
            batch.EndRibbon(Paint);
        }
        const float along = InverseLerp(0, Lifetime, point.Age);
        Color tint = Lerp(StartColor, EndColor, along);
        tint.A *= 1 - along;
        batch.AddRibbonPoint({position, batch.AtLeast(Lerp(StartWidth, EndWidth, along), MinPixels, position), tint});
    }
    batch.EndRibbon(Paint);
}

} // namespace Engine
