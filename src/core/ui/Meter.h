#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/Shape.h"

namespace Quorvex {

/// A bar or a ring that is filled to some share. `Kit` makes them.
class Meter : public Engine::Component {
public:
    explicit Meter(Engine::Shape& fill) : _fill(fill) {}

    Engine::RectTransform& GetRect() const { return Engine::RectOf(*this); }
    /// For code that sets `FillAmount` or `Color` itself.
    Engine::Shape& Fill() const { return *_fill; }

    /// Clamped to 0..1.
    void SetFill(float share) { _fill->FillAmount = Engine::Clamp01(share); }
    /// Empty when `total` is 0.
    void SetFill(float amount, float total) { SetFill(total > 0.0f ? amount / total : 0.0f); }

private:
    Engine::Ref<Engine::Shape> _fill;
};

} // namespace Quorvex
