/*
 * Holds what layout groups share: padding, alignment, the choice of members and the arithmetic of
 * free room. Every change to these settings or to the children marks the object dirty and moves
 * nothing by itself; subclasses do the placing in Arrange.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/LayoutElement.h"

namespace Engine {

LayoutGroup& LayoutGroup::SetPadding(Insets padding) {
    _padding = padding;
    MarkDirty();
    return *this;
}

LayoutGroup& LayoutGroup::SetAlignment(Anchor alignment) {
    _alignment = alignment;
    MarkDirty();
    return *this;
}

void LayoutGroup::OnEnable() {
    MarkDirty();
}

void LayoutGroup::OnDisable() {
    MarkDirty();
}

void LayoutGroup::OnChildrenChanged() {
    MarkDirty();
}

void LayoutGroup::MarkDirty() {
    Layout::MarkDirty(GetObject());
}

std::vector<RectTransform*> LayoutGroup::Members() const {
    std::vector<RectTransform*> members;
    members.reserve(GetObject().Children().size());
    for (const Object* child : GetObject().Children()) {
        auto* rect = child->Get<RectTransform>();
        const auto* element = child->Get<LayoutElement>();
        // A disabled LayoutElement has no say, so its child is laid out even if it was set to be
        // ignored.
        const bool ignored = element && element->IsEnabled() && element->IsIgnored();
        // Leaving out the doomed lets a list be emptied and refilled in one frame without a jump.
        if (rect && child->IsActiveSelf() && !child->IsDoomed() && !ignored) {
            members.push_back(rect);
        }
    }
    return members;
}

float LayoutGroup::Room(int axis) const {
    return GetRect().Size()[axis] - _padding.Total()[axis];
}

float LayoutGroup::AlignedStart(int axis, float length) const {
    const Vector2 point = PointOf(_alignment);
    const float spare = Room(axis) - length;
    // Anchor points count y upwards while the result counts from the top, hence the flip. With
    // room 100, length 40, top padding 10 and point.y 0.5 the start is 10 + 60 * 0.5 = 40.
    return axis == 0 ? _padding.Left + spare * point.x : _padding.Top + spare * (1.0f - point.y);
}

} // namespace Engine
