#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/ui/Anchor.h"

namespace Engine {

/// Gives an object a rectangle that hangs in its parent's. Lengths are canvas units, +y is up.
///
/// The anchors are two points of the parent's rectangle, from (0, 0) to (1, 1); apart, they stretch this one. The pivot
/// is the point of this rectangle at which the object's `Transform` stands, so moving the transform moves the
/// rectangle. A new one is 100 by 100 in the middle of its parent. Changes reach the descendants at once.
///
///     RectTransform::Create(panel, "Close").Place(Anchor::TopRight, {-16, -16}, {72, 72}).Add<Shape>();
class RectTransform final : public Component {
public:
    /// A new last child of `parent`.
    static RectTransform& Create(Object& parent, std::string name);
    static RectTransform& Create(const Component& parent, std::string name);

    /// Adds a component to the same object.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return GetObject().Add<T>(std::forward<Args>(args)...);
    }

    /// Puts its own `anchor` point at `offset` from the same point of the parent.
    RectTransform& Place(Anchor anchor, Vector2 offset, Vector2 size);
    /// Covers the parent.
    RectTransform& Stretch(Insets insets = {});
    /// Covers a part of the parent, given in fractions of it.
    RectTransform& Stretch(Vector2 anchorMin, Vector2 anchorMax, Insets insets = {});
    // These run along one whole edge of the parent.
    RectTransform& DockTop(float height, Insets insets = {});
    RectTransform& DockBottom(float height, Insets insets = {});
    RectTransform& DockLeft(float width, Insets insets = {});
    RectTransform& DockRight(float width, Insets insets = {});

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    Vector2 Pivot() const { return _pivot; }
    // These keep the anchored position and the size delta, and so may move the rectangle.
    RectTransform& SetAnchors(Vector2 min, Vector2 max);
    RectTransform& SetAnchors(Vector2 both) { return SetAnchors(both, both); }
    RectTransform& SetPivot(Vector2 pivot);

    /// From the anchors to the pivot.
    Vector2 AnchoredPosition() const;
    RectTransform& SetAnchoredPosition(Vector2 position);
    /// How much larger it is than the span of its anchors; with the anchors together, its size.
    Vector2 SizeDelta() const { return _sizeDelta; }
    RectTransform& SetSizeDelta(Vector2 sizeDelta);
    /// From the lower anchor to the bottom left corner, and from the upper anchor to the top right one.
    Vector2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
    Vector2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    RectTransform& SetOffsets(Vector2 min, Vector2 max);

    Vector2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    // These keep the anchors. A layout group respects a size that was set; 0 leaves it to the content.
    RectTransform& SetSize(Vector2 size);
    RectTransform& SetWidth(float width);
    RectTransform& SetHeight(float height);

    /// In its own space, where the pivot is (0, 0).
    Rect LocalRect() const { return {-_pivot * Size(), (1.0f - _pivot) * Size()}; }
    Vector3 WorldCenter() const;
    /// The smallest upright rectangle around it in the space of `other`.
    Rect RectIn(const RectTransform& other) const;

    // Screen points are pixels from the bottom left. These use the camera of its canvas, if that has one.
    Vector2 ScreenToLocal(Vector2 screenPoint) const;
    /// The point of its plane that is seen at `screenPoint`.
    Vector3 ScreenToWorld(Vector2 screenPoint) const;
    Vector2 LocalToScreen(Vector2 localPoint) const;
    /// The smallest upright rectangle around it on the screen.
    Rect ScreenRect() const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    /// Moves the pivot to what is seen at `screenPoint`.
    void SetScreenPosition(Vector2 screenPoint);

    /// Null when the parent has no rectangle.
    RectTransform* ParentRect() const;

    /// Raised after its size has changed, for whatever reason.
    Event<> OnResized;

private:
    friend class Layout;
    friend RectTransform& RectOf(Object& object);

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    /// Works out the place and the size anew; every change ends here.
    RectTransform& Apply(Vector2 anchoredPosition);
    void Refresh();
    void CatchUp() const;
    Rect ParentArea() const;
    Vector2 AnchorPoint(const Rect& parentArea) const;
    void SetLength(int axis, float length);
    RectTransform& Dock(Anchor edge, float thickness, Insets insets);

    Vector2 _anchorMin{0.5f};
    Vector2 _anchorMax{0.5f};
    Vector2 _pivot{0.5f};
    Vector2 _sizeDelta{100.0f};
    /// The size that its author asked for, which layout groups do not overwrite; 0 for none.
    Vector2 _givenSize;

    // What `Apply` last worked out.
    Vector2 _anchoredPosition;
    Vector2 _anchorPoint;
    Vector2 _localPosition;
    Rect _localRect;
    Vector2 _size;
    Ref<Object> _parent;
    bool _applied = false;
};

/// The object's rectangle, which is added if it has none.
RectTransform& RectOf(Object& object);
RectTransform& RectOf(const Component& component);

} // namespace Engine
