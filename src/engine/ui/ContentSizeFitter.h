#pragma once

#include "engine/scene/Component.h"

namespace Engine {

enum class FitAxes { Width, Height, Both };

/// Keeps its rectangle as large as its content: its layout group's children, its text or its sprite. The rectangle
/// grows away from its pivot.
class ContentSizeFitter final : public Component {
public:
    explicit ContentSizeFitter(FitAxes axes = FitAxes::Both) : _axes(axes) {}

    /// Axis 0 is x, axis 1 is y.
    bool Fits(int axis) const { return IsEnabled() && _axes != (axis == 0 ? FitAxes::Height : FitAxes::Width); }

private:
    void OnEnable() override;

    FitAxes _axes;
};

} // namespace Engine
