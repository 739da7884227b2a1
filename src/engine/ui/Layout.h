#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

/// What a rectangle asks of its layout group along one axis.
struct LayoutLength {
    float Min = 0.0f;
    float Preferred = 0.0f;
    /// Its share of the room that is left over.
    float Flexible = 0.0f;
};

/// Runs the layout groups and size fitters. They settle by themselves before each frame is drawn, and only where
/// something has changed; ask for it sooner when you need a size within the frame.
///
/// A child of a group gets the size that its `LayoutElement` prefers; or else the size that was set on its rectangle;
/// or else that of its content: its own group's children, its text or its sprite.
class Layout {
public:
    /// Lays out this rectangle and what is under it, if it is active.
    static void RebuildNow(RectTransform& rect);
    /// Fits every canvas to the screen and does all layout that is waiting.
    static void UpdateCanvases();

    // The rest is for the parts of the UI that have content or arrange it. Axis 0 is x, axis 1 is y.

    static void MarkDirty(Object& object);
    static LayoutLength Measure(const RectTransform& rect, int axis);
    /// `start` counts from the parent's left or top edge.
    static void PlaceChild(RectTransform& child, int axis, float start, float length);

private:
    static void Arrange(RectTransform& rect, int axis);
};

} // namespace Engine
