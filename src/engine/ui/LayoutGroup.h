#pragma once

#include "engine/ui/Layout.h"

namespace Engine {

/// Places and sizes the active children of its object, in their order. `Layout` says where their sizes come from.
class LayoutGroup : public Component {
public:
    RectTransform& GetRect() const { return RectOf(*this); }

    const Insets& Padding() const { return _padding; }
    LayoutGroup& SetPadding(Insets padding);
    /// Where the children go when they do not fill it. Starts as `TopLeft`, in a row as `Left`.
    LayoutGroup& SetAlignment(Anchor alignment);

    /// What the children need along an axis (0 is x, 1 is y). Widths are settled before heights are measured.
    virtual LayoutLength Measure(int axis) const = 0;
    virtual void Arrange(int axis) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnChildrenChanged() override;

    void MarkDirty();
    std::vector<RectTransform*> Members() const;
    /// Its length without the padding.
    float Room(int axis) const;
    /// How far from the left or top edge something of this length starts.
    float AlignedStart(int axis, float length) const;

    Insets _padding;
    Anchor _alignment = Anchor::TopLeft;
};

} // namespace Engine
