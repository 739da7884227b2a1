/*
 * Scrolls Content within its view by moving its anchored position. Dragging places the content
 * directly, while the wheel only stores a distance that OnLateFrame spends through Glide, together
 * with the speed left over from a drag. Limits gives the range of positions for all of this and is
 * worked out anew at each use, so changes of size or scale are picked up. OnLateFrame also places
 * the thumb and raises OnScrolled when the position differs from the last one it noted.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"

namespace Engine {
namespace {

/// The share of its speed that a glide has left after a second.
constexpr float Deceleration = 0.1f;
// In units per second; a slower glide stops, as the decay alone would never reach zero.
constexpr float RestingSpeed = 10.0f;
/// Distances below this count as arrived.
constexpr float Nearly = 0.1f;
// The rates, per second, at which a gap is closed.
constexpr float SpringRate = 14.0f;
constexpr float WheelRate = 20.0f;
constexpr float VelocityRate = 20.0f;
// As a share of the track, so that the thumb stays visible beside very long content.
constexpr float SmallestThumb = 0.08f;

float ShareClosed(float rate, float seconds) {
    // The exponential makes the result independent of the frame rate: two half steps close as much
    // as one whole step. A rate of 20 closes about 63% in 0.05 seconds.
    return 1.0f - std::exp(-rate * seconds);
}

/// How far the content follows a pull past its end; never as far as the view is long.
float RubberBand(float pull, float viewLength) {
    constexpr float Give = 0.55f;
    // In a view 100 long, a pull of 100 gives 55 / 1.55, about 35.5. The sign of the pull is kept,
    // as the divisor uses its absolute value.
    return pull * Give / (1.0f + std::abs(pull) * Give / std::max(viewLength, 1.0f));
}

} // namespace

RectTransform& ScrollRect::CreateContent(ScrollAxes axes) {
    Horizontal = axes != ScrollAxes::Vertical;
    Vertical = axes != ScrollAxes::Horizontal;
    RectTransform& view = GetRect();
    GetObject().GetOrAdd<Mask>();
    GetObject().GetOrAdd<HitArea>();
    Content = RectTransform::Create(view, "Content").Place(Anchor::TopLeft, {}, {});
    // On a scrolling axis the anchors meet at the left or top edge, leaving the length free; on
    // the other axis they span the view. Vertical scrolling alone gives (0, 1) and (1, 1).
    return Content->SetAnchors({0.0f, Vertical ? 1.0f : 0.0f}, {Horizontal ? 0.0f : 1.0f, 1.0f});
}

void ScrollRect::ScrollTo(const RectTransform& target) {
    // Comes first because the limits and the target's place are read from the rectangles below.
    Layout::UpdateCanvases();
    StopMovement();
    const RectTransform& view = *Content->ParentRect();
    const Rect limits = Limits();
    const Vector2 position = Content->AnchoredPosition();
    // Moves the content by the distance from the target's centre to the view's: a target at y -300
    // in a view centred at -100 raises it by 200.
    const Vector2 centered = position + view.LocalRect().Center() - target.RectIn(view).Center();
    const Vector2 reachable = glm::clamp(centered, limits.Min, limits.Max);
    Content->SetAnchoredPosition({Horizontal ? reachable.x : position.x, Vertical ? reachable.y : position.y});
}

void ScrollRect::StopMovement() {
    _velocity = _wheelTravel = {};
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    if (Content) {
        StopMovement();
        _dragging = true;
        // Measured from where the pointer was a frame ago, so that this frame's movement counts as
        // part of the drag.
        _dragStartPointer = GetRect().ScreenToLocal(event.Position - event.Delta);
        _dragStartPosition = _lastPosition = Content->AnchoredPosition();
    }
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (!Content || !_dragging) {
        return;
    }
    const Rect limits = Limits();
    // Always reckoned from the start of the drag; adding to the current position would apply the
    // rubber band to its own result.
    const Vector2 wanted = _dragStartPosition + GetRect().ScreenToLocal(event.Position) - _dragStartPointer;
    Vector2 position = Content->AnchoredPosition();
    for (const int axis : {0, 1}) {
        if (Scrolls(axis)) {
            position[axis] = std::clamp(wanted[axis], limits.Min[axis], limits.Max[axis]);
            // The position is already clamped here, so only the excess is softened. A wanted 150
            // with a limit of 50 and a view of 100 ends at about 85.5.
            position[axis] += Elastic ? RubberBand(wanted[axis] - position[axis], GetRect().Size()[axis]) : 0.0f;
        }
    }
    Content->SetAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEvent& /*event*/) {
    _dragging = false;
}

void ScrollRect::OnScroll(const PointerEvent& event) {
    _velocity = {};
    if (Vertical) {
        // Raising the content shows what lies below, so a positive scroll has to lower it.
        _wheelTravel.y -= event.Scroll * WheelStep;
    } else if (Horizontal) {
        _wheelTravel.x += event.Scroll * WheelStep;
    }
}

void ScrollRect::OnDisable() {
    _dragging = false;
    StopMovement();
}

void ScrollRect::OnLateFrame() {
    const float seconds = Time::RealDelta();
    if (!Content || seconds <= 0.0f) {
        return;
    }
    // A view that hands its drag on to another never hears the end of it.
    _dragging = _dragging && !Input::PointerReleased();
    if (Input::PointerPressed() && GetRect().ContainsScreenPoint(Input::PointerPosition())) {
        // A press in the view halts a glide at once, even if no drag follows.
        StopMovement();
    }

    const Rect limits = Limits();
    Vector2 position = Content->AnchoredPosition();
    if (!_dragging) {
        for (const int axis : {0, 1}) {
            position[axis] = Scrolls(axis) ? Glide(axis, position[axis], limits, seconds) : position[axis];
        }
        Content->SetAnchoredPosition(position);
    } else if (Inertia) {
        // Blending over several frames keeps one uneven frame from deciding the speed of the
        // glide. Without Inertia the speed stays at the zero set when the drag began.
        _velocity = Lerp(_velocity, (position - _lastPosition) / seconds, ShareClosed(VelocityRate, seconds));
    }

    const bool moved = std::exchange(_lastPosition, position) != position;
    PlaceThumb(limits);
    if (moved) {
        OnScrolled.Raise();
    }
}

float ScrollRect::Glide(int axis, float position, const Rect& limits, float seconds) {
    const auto clamped = [&](float value) { return std::clamp(value, limits.Min[axis], limits.Max[axis]); };
    float& velocity = _velocity[axis];
    if (float& travel = _wheelTravel[axis]; travel != 0.0f) {
        // Cuts the stored travel to what the limits allow: at 90 with a limit of 100, a travel of
        // 50 becomes 10, so no surplus is left to delay a turn back.
        travel = clamped(position + travel) - position;
        const float step = std::abs(travel) < Nearly ? travel : travel * ShareClosed(WheelRate, seconds);
        travel -= step;
        return position + step;
    }

    position += velocity * seconds;
    velocity = std::abs(velocity) < RestingSpeed ? 0.0f : velocity * std::pow(Deceleration, seconds);
    const float excess = position - clamped(position);
    if (excess == 0.0f) {
        return position;
    }
    const float left = Elastic ? 1.0f - ShareClosed(SpringRate, seconds) : 0.0f;
    // The speed fades faster than the excess, so the spring soon wins over the glide. When not
    // Elastic, left is 0: the content stops dead on its limit.
    velocity *= left * left;
    return clamped(position) + (std::abs(excess) < Nearly ? 0.0f : excess * left);
}

Rect ScrollRect::Limits() const {
    const RectTransform* viewport = Content->ParentRect();
    const Rect view = (viewport ? *viewport : GetRect()).LocalRect();
    const Transform& transform = Content->GetTransform();
    const Vector2 anchorPoint = Vector2(transform.LocalPosition()) - Content->AnchoredPosition();
    const Vector2 scale(transform.LocalScale());
    const Rect content = Content->LocalRect();

    // Min is where the upper edges of content and view meet, Max where the lower ones do. With the
    // anchor at 0, a view from -100 to 0 and content from -300 to 0, y runs from 0 at the top to
    // 200 at the bottom.
    Rect limits{view.Max - anchorPoint - content.Max * scale, view.Min - anchorPoint - content.Min * scale};
    for (const int axis : {0, 1}) {
        if (limits.Min[axis] > limits.Max[axis]) {
            // Content that is smaller than the view rests on the side of its pivot.
            limits.Min[axis] = limits.Max[axis] = Lerp(limits.Max[axis], limits.Min[axis], Content->Pivot()[axis]);
        }
    }
    return limits;
}

float ScrollRect::NormalizedPosition(int axis) const {
    const Rect limits = Content ? Limits() : Rect();
    const float range = limits.Size()[axis];
    // Missing Content leaves here too, before it is dereferenced. With nothing to scroll the
    // answer is the left or the top end.
    if (range < Nearly) {
        return axis == 0 ? 0.0f : 1.0f;
    }
    return (limits.Max[axis] - Content->AnchoredPosition()[axis]) / range;
}

void ScrollRect::SetNormalizedPosition(int axis, float position) {
    if (!Content) {
        return;
    }
    Layout::UpdateCanvases();
    const Rect limits = Limits();
    Vector2 anchored = Content->AnchoredPosition();
    // Not clamped, so a position outside 0 to 1 lies past the end until Glide brings it back.
    anchored[axis] = LerpUnclamped(limits.Max[axis], limits.Min[axis], position);
    Content->SetAnchoredPosition(anchored);
    _velocity[axis] = _wheelTravel[axis] = 0.0f;
}

void ScrollRect::PlaceThumb(const Rect& limits) {
    if (!Thumb) {
        return;
    }
    const int axis = Vertical ? 1 : 0;
    const float range = limits.Size()[axis];
    Thumb->GetObject().SetActive(range >= 1.0f);
    if (range >= 1.0f) {
        const float view = GetRect().Size()[axis];
        // The range is the content's length less the view's, so a view of 100 with a range of 200
        // gives a third.
        const float share = std::max(view / (view + range), SmallestThumb);
        Vector2 min(0.0f);
        Vector2 max(1.0f);
        // The start moves only over the track that the thumb leaves free: with a share of a third,
        // position 1 starts it at two thirds and ends it at 1.
        min[axis] = Clamp01(NormalizedPosition(axis)) * (1.0f - share);
        max[axis] = min[axis] + share;
        Thumb->Stretch(min, max);
    }
}

} // namespace Engine
