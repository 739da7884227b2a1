#pragma once

#include "engine/math/Color.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class Brush;

/// The way in which a graphic appears as its `FillAmount` grows. The radial ones start at the top.
enum class FillMethod { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, CounterClockwise };

/// Something that is drawn in its object's rectangle. Public fields may be changed at any time; `SetEnabled(false)`
/// hides it.
class Graphic : public Component {
public:
    RectTransform& GetRect() const;

    /// The length that its content wants along an axis (0 is x, 1 is y), for layout.
    virtual float PreferredLength(int /*axis*/) const { return 0.0f; }
    /// How far a layout group may squeeze it.
    virtual float MinLength(int axis) const { return PreferredLength(axis); }
    virtual void Paint(Brush& brush) const = 0;

    Engine::Color Color;
    /// Multiplies every colour of it, outlines and colour tags too. A `Selectable` shows its state through this.
    Engine::Color Tint;
    /// How much of it is shown, 0..1.
    float FillAmount = 1.0f;
    Engine::FillMethod FillMethod = Engine::FillMethod::LeftToRight;
    /// Adds light to what is behind it instead of covering it.
    bool Additive = false;
    /// Its rectangle catches the pointer, however transparent it is. Texts start with this off.
    bool RaycastTarget = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    mutable Ref<RectTransform> _rect;
};

/// Catches the pointer and draws nothing.
class HitArea final : public Graphic {
public:
    void Paint(Brush& /*brush*/) const override {}
};

} // namespace Engine
