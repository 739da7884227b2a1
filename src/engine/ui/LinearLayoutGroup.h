#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

/// A row or a column. When room is short, texts give way; when some is left, flexible children share it.
class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    /// Makes every child as tall as the row, or as wide as the column.
    LinearLayoutGroup& SetStretchAcross(bool stretch = true);
    /// Divides the whole length equally among the children, as for tabs.
    LinearLayoutGroup& SetEqualShares(bool equal = true);

    LayoutLength Measure(int axis) const override;
    void Arrange(int axis) override;

protected:
    LinearLayoutGroup(int axis, float spacing, Insets padding, Anchor alignment);

private:
    void ArrangeAlong(std::span<RectTransform* const> members);
    void ArrangeAcross(std::span<RectTransform* const> members);
    float Gaps(std::size_t count) const;

    int _axis;
    float _spacing;
    bool _stretchAcross = false;
    bool _equalShares = false;
};

/// From left to right.
class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    explicit HorizontalLayoutGroup(float spacing = 0.0f, Insets padding = {}, Anchor alignment = Anchor::Left)
        : LinearLayoutGroup(0, spacing, padding, alignment) {}
};

/// From top to bottom.
class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    explicit VerticalLayoutGroup(float spacing = 0.0f, Insets padding = {}, Anchor alignment = Anchor::TopLeft)
        : LinearLayoutGroup(1, spacing, padding, alignment) {}
};

} // namespace Engine
