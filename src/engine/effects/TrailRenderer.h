#pragma once

#include "engine/effects/Effect.h"
#include "engine/routines/BlockPool.h"

namespace Engine {

/// A ribbon along the way that its object has come, from the start (at the object) to the end (the oldest part).
/// It always fades out towards the end. Widths are in world units. It starts empty whenever it is enabled.
class TrailRenderer : public Effect {
public:
    void Clear();
    bool IsEmpty() const { return _points.empty(); }
    bool IsEmitting() const { return _emitting; }
    /// Starts or stops laying the trail. One that has stopped rests once it has faded, until it starts again.
    void SetEmitting(bool emitting);

    void Draw(EffectBatch& batch) const override;

    // What each frame reads comes first, so that it lies in as few cache lines as can be; the looks follow.
    /// How many seconds each part lasts.
    float Lifetime = 1;
    /// Destroys its object once nothing of the trail is left, as happens when it stands still or stops emitting.
    bool DestroyWhenFaded = false;

private:
    struct Point {
        Vector3 Position;
        /// On the trail's own clock, so that a frame need not touch every point.
        double Born = 0;
        /// Nothing joins it to the point before it.
        bool AfterGap = false;
    };

    /// The oldest first. The last one moves with the object until it is far enough from the one before.
    std::vector<Point, BlockAllocator<Point>> _points;
    /// Where it stood a frame ago, if it was emitting then.
    std::optional<Vector3> _lastPosition;
    /// Seconds since it was last empty.
    double _now = 0;
    bool _emitting = true;

public:
    EffectPaint Paint{.Shape = EffectShape::Ribbon};
    float StartWidth = 0.1f;
    float EndWidth = 0.03f;
    Color StartColor;
    Color EndColor;
    /// Far away it is drawn no thinner than this many pixels of a picture 720 high.
    float MinPixels = 3;

private:
    void OnEnable() override;
    void Advance(float seconds) override;
    bool Advances() const override { return true; }
    void Extend(Vector3 position);
    float Age(const Point& point) const { return static_cast<float>(_now - point.Born); }
};

} // namespace Engine
