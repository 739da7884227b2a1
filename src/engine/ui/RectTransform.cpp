/*
 * Turns anchors, pivot, offset and size delta into a local position and a size. The setters change
 * their fields and end in Apply, which moves the transform, refreshes the child rectangles and
 * then reports a new size. Apply also remembers its results, and AnchoredPosition and Refresh
 * compare them with the transform to notice that it was moved directly. Readers call CatchUp
 * first, so a rectangle that was never applied or has changed parents is worked out before its
 * values are used.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/system/Projection.h"

namespace Engine {
namespace {

// In the rectangle's own space, or empty if the ray yields no point on its plane.
std::optional<Vector2> PointSeenAt(const RectTransform& rect, Vector2 screenPoint) {
    const Canvas* canvas = rect.GetObject().GetInParents<Canvas>();
    return PointOnPlane(rect.GetTransform(), canvas ? canvas->ScreenToRay(screenPoint) : OverlayRay(screenPoint));
}

} // namespace

RectTransform& RectOf(Object& object) {
    auto& rect = object.GetOrAdd<RectTransform>();
    // GetOrAdd may hand back a rectangle that has not been applied yet.
    rect.CatchUp();
    return rect;
}

RectTransform& RectOf(const Component& component) {
    return RectOf(component.GetObject());
}

RectTransform& RectTransform::Create(Object& parent, std::string name) {
    return RectOf(parent.AddChild(std::move(name)));
}

RectTransform& RectTransform::Create(const Component& parent, std::string name) {
    return Create(parent.GetObject(), std::move(name));
}

RectTransform& RectTransform::Place(Anchor anchor, Vector2 offset, Vector2 size) {
    // With anchors and pivot on the same point, the offset runs between like corners: TopRight
    // with (-16, -16) puts the top right corner 16 left of and 16 below the parent's.
    _anchorMin = _anchorMax = _pivot = PointOf(anchor);
    _sizeDelta = _givenSize = size;
    Layout::MarkDirty(GetObject());
    return Apply(offset);
}

RectTransform& RectTransform::Stretch(Insets insets) {
    return Stretch(Vector2(0.0f), Vector2(1.0f), insets);
}

RectTransform& RectTransform::Stretch(Vector2 anchorMin, Vector2 anchorMax, Insets insets) {
    _anchorMin = anchorMin;
    _anchorMax = anchorMax;
    // The size now follows from the parent, so no given size may remain for layout groups to
    // respect.
    _givenSize = {};
    // Insets count inwards but offsets count towards +x and +y, so the right and top ones change
    // sign.
    return SetOffsets({insets.Left, insets.Bottom}, {-insets.Right, -insets.Top});
}

RectTransform& RectTransform::DockTop(float height, Insets insets) {
    return Dock(Anchor::Top, height, insets);
}

RectTransform& RectTransform::DockBottom(float height, Insets insets) {
    return Dock(Anchor::Bottom, height, insets);
}

RectTransform& RectTransform::DockLeft(float width, Insets insets) {
    return Dock(Anchor::Left, width, insets);
}

RectTransform& RectTransform::DockRight(float width, Insets insets) {
    return Dock(Anchor::Right, width, insets);
}

RectTransform& RectTransform::Dock(Anchor edge, float thickness, Insets insets) {
    // The axis in which the thickness is measured; along the other one the rectangle is stretched.
    const int across = edge == Anchor::Left || edge == Anchor::Right ? 0 : 1;
    _pivot = PointOf(edge);
    _anchorMin = Vector2(0.0f);
    _anchorMax = Vector2(1.0f);
    _anchorMin[across] = _anchorMax[across] = _pivot[across];
    _sizeDelta = -insets.Total();
    _givenSize = {};
    _sizeDelta[across] = _givenSize[across] = thickness;
    // Shifts the pivot so that each inset holds on its own side. Docked to the top with 10 left
    // and 20 right, the width delta is -30 and x is 10 - 30 * 0.5 = -5; in a parent 200 wide, that
    // leaves a width of 170 starting at 10.
    return Apply(Vector2(insets.Left, insets.Bottom) - insets.Total() * _pivot);
}

RectTransform& RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    // Read before the anchors change, as the call may have to catch up, and that must happen with
    // the old ones.
    const Vector2 position = AnchoredPosition();
    _anchorMin = min;
    _anchorMax = max;
    return Apply(position);
}

RectTransform& RectTransform::SetPivot(Vector2 pivot) {
    const Vector2 position = AnchoredPosition();
    _pivot = pivot;
    Layout::MarkDirty(GetObject());
    return Apply(position);
}

Vector2 RectTransform::AnchoredPosition() const {
    CatchUp();
    const Vector2 local(GetTransform().LocalPosition());
    // If the transform still stands where Apply put it, the stored offset is returned exactly,
    // without rounding from the subtraction. Otherwise the transform was moved, and the offset is
    // derived from where it is now.
    return local == _localPosition ? _anchoredPosition : local - _anchorPoint;
}

RectTransform& RectTransform::SetAnchoredPosition(Vector2 position) {
    return Apply(position);
}

RectTransform& RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    const Vector2 position = AnchoredPosition();
    _sizeDelta = sizeDelta;
    for (const int axis : {0, 1}) {
        // A delta is a size only where the anchors coincide; on a stretched axis it says nothing
        // about a wanted length.
        _givenSize[axis] = _anchorMin[axis] == _anchorMax[axis] ? sizeDelta[axis] : 0.0f;
    }
    return Apply(position);
}

RectTransform& RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    _sizeDelta = max - min;
    // Offsets of 10 and -10 give a delta of -20, and with the pivot at 0.5 a position of 10 - 20 *
    // 0.5 = 0.
    return Apply(min + _sizeDelta * _pivot);
}

Vector2 RectTransform::Size() const {
    CatchUp();
    return _size;
}

RectTransform& RectTransform::SetSize(Vector2 size) {
    return SetWidth(size.x).SetHeight(size.y);
}

RectTransform& RectTransform::SetWidth(float width) {
    // Compared with the given width, not the current one. Setting the same width again marks
    // nothing here, but SetLength still runs.
    if (std::exchange(_givenSize.x, width) != width) {
        Layout::MarkDirty(GetObject());
    }
    SetLength(0, width);
    return *this;
}

RectTransform& RectTransform::SetHeight(float height) {
    if (std::exchange(_givenSize.y, height) != height) {
        Layout::MarkDirty(GetObject());
    }
    SetLength(1, height);
    return *this;
}

void RectTransform::SetLength(int axis, float length) {
    const Vector2 position = AnchoredPosition();
    // Solves the size formula in Apply for the delta: a length of 300 between anchors 0 and 1 of a
    // parent 400 wide needs -100.
    _sizeDelta[axis] = length - ParentArea().Size()[axis] * (_anchorMax[axis] - _anchorMin[axis]);
    Apply(position);
}

Vector3 RectTransform::WorldCenter() const {
    return GetTransform().TransformPoint({LocalRect().Center(), 0.0f});
}

Rect RectTransform::RectIn(const RectTransform& other) const {
    other.CatchUp();
    return BoundsOf(LocalRect(), [&](Vector2 corner) {
        return Vector2(other.GetTransform().InverseTransformPoint(GetTransform().TransformPoint({corner, 0.0f})));
    });
}

Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint) const {
    CatchUp();
    // Falls back to (0, 0), the pivot, when no point is seen. ContainsScreenPoint asks PointSeenAt
    // itself, as it must tell that case from a hit.
    return PointSeenAt(*this, screenPoint).value_or(Vector2());
}

Vector3 RectTransform::ScreenToWorld(Vector2 screenPoint) const {
    return GetTransform().TransformPoint({ScreenToLocal(screenPoint), 0.0f});
}

Vector2 RectTransform::LocalToScreen(Vector2 localPoint) const {
    CatchUp();
    const Vector3 world = GetTransform().TransformPoint({localPoint, 0.0f});
    const Canvas* canvas = GetObject().GetInParents<Canvas>();
    return canvas ? canvas->WorldToScreen(world) : Vector2(world);
}

Rect RectTransform::ScreenRect() const {
    return BoundsOf(LocalRect(), [this](Vector2 corner) { return LocalToScreen(corner); });
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    const Rect area = LocalRect();
    const std::optional<Vector2> local = PointSeenAt(*this, screenPoint);
    return local && area.Contains(*local);
}

void RectTransform::SetScreenPosition(Vector2 screenPoint) {
    // The parent's plane serves even while this one is scaled to nothing.
    const RectTransform* parent = ParentRect();
    // Moves the transform alone, z included; AnchoredPosition then derives the new offset from it.
    GetTransform().SetPosition((parent ? parent : this)->ScreenToWorld(screenPoint));
}

RectTransform* RectTransform::ParentRect() const {
    const Object* parent = GetObject().Parent();
    return parent ? parent->Get<RectTransform>() : nullptr;
}

void RectTransform::OnEnable() {
    Refresh();
    Layout::MarkDirty(GetObject());
}

void RectTransform::OnDisable() {
    if (Object* parent = GetObject().Parent()) {
        Layout::MarkDirty(*parent);
    }
}

void RectTransform::OnParentChanged() {
    CatchUp();
}

RectTransform& RectTransform::Apply(Vector2 anchoredPosition) {
    // Asking for the parent's rectangle makes the parent catch up first, so the work below starts
    // from settled values.
    const Rect area = ParentArea();
    // These two must be set before LocalRect is called below: it goes through Size to CatchUp,
    // which would otherwise call Refresh and Apply again without end.
    _applied = true;
    _parent = GetObject().Parent();
    _anchoredPosition = anchoredPosition;
    _anchorPoint = AnchorPoint(area);
    _localPosition = _anchorPoint + anchoredPosition;
    // Writes only a real change, and keeps the z that the transform already has.
    if (const Vector3 position = GetTransform().LocalPosition(); Vector2(position) != _localPosition) {
        GetTransform().SetLocalPosition({_localPosition, position.z});
    }

    const Vector2 size = area.Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    const bool resized = std::exchange(_size, size) != size;
    // Compares the rectangle and not just the size, because children hang in it: at width 100, a
    // pivot going from 0 to 0.5 moves its left edge from 0 to -50 though the size stays.
    if (const Rect rect = LocalRect(); std::exchange(_localRect, rect) != rect) {
        // By index, as a handler of a child's `OnResized` may add children.
        for (int i = 0; i < GetObject().ChildCount(); ++i) {
            if (auto* child = GetObject().Child(i).Get<RectTransform>()) {
                child->Refresh();
            }
        }
    }
    // Comes after the children, so that handlers of OnResized find them already refreshed.
    if (resized) {
        Layout::MarkDirty(GetObject());
        OnResized.Raise();
    }
    return *this;
}

void RectTransform::Refresh() {
    const Rect area = ParentArea();
    if (!_applied || _parent != GetObject().Parent()) {
        // A transform that was moved to stay in place under its new parent is measured from the new anchors.
        _anchorPoint = AnchorPoint(area);
    }
    const Vector2 local(GetTransform().LocalPosition());
    // When the transform was moved under the same parent, the old anchor point is still the one to
    // measure from; Apply replaces it afterwards.
    Apply(local == _localPosition ? _anchoredPosition : local - _anchorPoint);
}

/// No hook tells a rectangle of its parent while it is inactive or being built, so readers look for themselves.
void RectTransform::CatchUp() const {
    if (!_applied || _parent != GetObject().Parent()) {
        const_cast<RectTransform*>(this)->Refresh();
    }
}

Rect RectTransform::ParentArea() const {
    const RectTransform* parent = ParentRect();
    return parent ? parent->LocalRect() : Rect();
}

Vector2 RectTransform::AnchorPoint(const Rect& parentArea) const {
    // The pivot picks the point between the anchors: 0.2 and 0.6 with pivot 0.5 give 0.4, which is
    // -10 in a parent reaching from -50 to 50.
    return parentArea.Min + parentArea.Size() * glm::mix(_anchorMin, _anchorMax, _pivot);
}

} // namespace Engine
