#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

enum class ScrollAxes { Horizontal, Vertical, Both };

/// A scroll view: moves `Content` behind its own rectangle by drags, their inertia and the wheel, in real time.
///
///     RectTransform& list = rect.Add<ScrollRect>().CreateContent(ScrollAxes::Vertical);
///     list.Add<VerticalLayoutGroup>(8.0f).SetStretchAcross();
///     list.Add<ContentSizeFitter>(FitAxes::Height);
class ScrollRect : public Component, public IDragHandler, public IScrollHandler {
public:
    RectTransform& GetRect() const { return RectOf(*this); }

    /// Sets it up: gives its object a mask and a hit area, and makes the child "Content" at the top left, stretched
    /// along the axis that does not scroll.
    RectTransform& CreateContent(ScrollAxes axes);

    /// 0 shows the left end, 1 the right.
    float HorizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(0, position); }
    /// 0 shows the bottom, 1 the top.
    float VerticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(1, position); }
    /// Brings a descendant of the content as near to the middle as the ends allow.
    void ScrollTo(const RectTransform& target);

    /// Canvas units a second.
    Vector2 Velocity() const { return _velocity; }
    void StopMovement();
    bool IsDragging() const { return _dragging; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    Ref<RectTransform> Content;
    bool Horizontal = false;
    bool Vertical = true;
    bool Inertia = true;
    /// It can be pulled past its ends, and springs back.
    bool Elastic = true;
    /// Canvas units for a notch of the wheel.
    float WheelStep = 120.0f;
    /// Optional: a mark, in a track outside the content, that shows which part is in view. Hidden while all of it is.
    Ref<RectTransform> Thumb;

    /// The content has moved, for whatever reason.
    Event<> OnScrolled;

protected:
    void OnDisable() override;
    void OnLateFrame() override;

private:
    bool Scrolls(int axis) const { return axis == 0 ? Horizontal : Vertical; }
    /// The least and the greatest anchored position at which the content covers the view.
    Rect Limits() const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(int axis, float position);
    float Glide(int axis, float position, const Rect& limits, float seconds);
    void PlaceThumb(const Rect& limits);

    Vector2 _velocity;
    /// What is left to travel of the wheel's notches.
    Vector2 _wheelTravel;
    Vector2 _dragStartPointer;
    Vector2 _dragStartPosition;
    Vector2 _lastPosition;
    bool _dragging = false;
};

} // namespace Engine
