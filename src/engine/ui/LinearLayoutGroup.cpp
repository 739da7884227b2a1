/*
 * Measures and places children in a row or a column. Along its own axis a group adds up the
 * children's lengths and gaps, then Share fits the preferred lengths to the room before they are
 * placed one after another. Across it, each child is sized and aligned alone. Both directions take
 * their children from Members, so measuring and arranging agree on who counts.
 */
#include "engine/ui/LinearLayoutGroup.h"

namespace Engine {
namespace {

/// Takes up to `shortage` from the flexible lengths, or from the others, and returns what is still missing.
float Squeeze(std::span<LayoutLength> lengths, float shortage, bool flexible) {
    const auto slackOf = [&](const LayoutLength& length) {
        // A length can give up no more than what lies between its preferred and its minimum; the
        // other kind counts as having nothing to give.
        return (length.Flexible > 0.0f) == flexible ? length.Preferred - length.Min : 0.0f;
    };
    float slack = 0.0f;
    for (const LayoutLength& length : lengths) {
        slack += slackOf(length);
    }
    const float taken = std::min(slack, shortage);
    // Also keeps the division below from running with a slack of zero.
    if (taken > 0.0f) {
        for (LayoutLength& length : lengths) {
            // Each gives in proportion to its slack: with slacks of 30 and 10 and a shortage of
            // 20, they lose 15 and 5.
            length.Preferred -= taken * slackOf(length) / slack;
        }
    }
    return shortage - taken;
}

LayoutLength Sum(std::span<const LayoutLength> lengths) {
    LayoutLength sum;
    for (const LayoutLength& length : lengths) {
        sum = {sum.Min + length.Min, sum.Preferred + length.Preferred, sum.Flexible + length.Flexible};
    }
    return sum;
}

/// Changes the preferred lengths so that together they come as near to `room` as they may.
void Share(std::span<LayoutLength> lengths, float room) {
    const LayoutLength total = Sum(lengths);
    const float spare = room - total.Preferred;
    if (spare < 0.0f) {
        // The inner call runs first, so flexible lengths shrink before the others are touched.
        // What is missing after both passes is dropped, and the children then overflow the room.
        Squeeze(lengths, Squeeze(lengths, -spare, true), false);
    } else if (total.Flexible > 0.0f) {
        for (LayoutLength& length : lengths) {
            length.Preferred += spare * length.Flexible / total.Flexible;
        }
    }
}

} // namespace

LinearLayoutGroup::LinearLayoutGroup(int axis, float spacing, Insets padding, Anchor alignment)
    : _axis(axis), _spacing(spacing) {
    _padding = padding;
    _alignment = alignment;
}

LinearLayoutGroup& LinearLayoutGroup::SetStretchAcross(bool stretch) {
    _stretchAcross = stretch;
    MarkDirty();
    return *this;
}

LinearLayoutGroup& LinearLayoutGroup::SetEqualShares(bool equal) {
    _equalShares = equal;
    MarkDirty();
    return *this;
}

LayoutLength LinearLayoutGroup::Measure(int axis) const {
    const std::vector<RectTransform*> members = Members();
    LayoutLength sum;
    LayoutLength largest;
    for (const RectTransform* member : members) {
        const LayoutLength length = Layout::Measure(*member, axis);
        // Flexible shares are not passed on: a group's own wish to grow has to come from elsewhere
        // than its children.
        sum = {sum.Min + length.Min, sum.Preferred + length.Preferred};
        largest = {std::max(largest.Min, length.Min), std::max(largest.Preferred, length.Preferred)};
    }
    const float padding = _padding.Total()[axis];
    if (axis != _axis) {
        return {largest.Min + padding, largest.Preferred + padding};
    }
    if (_equalShares) {
        // Equal shares must suit the largest child: preferred widths of 40, 60 and 80 ask for 3 *
        // 80 = 240, not 180.
        sum.Preferred = largest.Preferred * static_cast<float>(members.size());
    }
    const float fixed = padding + Gaps(members.size());
    return {sum.Min + fixed, sum.Preferred + fixed};
}

void LinearLayoutGroup::Arrange(int axis) {
    if (axis == _axis) {
        ArrangeAlong(Members());
    } else {
        ArrangeAcross(Members());
    }
}

void LinearLayoutGroup::ArrangeAlong(std::span<RectTransform* const> members) {
    std::vector<LayoutLength> lengths;
    lengths.reserve(members.size());
    for (const RectTransform* member : members) {
        // With equal shares the children's own measures are ignored, and Share splits the room by
        // the equal flexible parts alone.
        lengths.push_back(_equalShares ? LayoutLength{.Flexible = 1.0f} : Layout::Measure(*member, _axis));
    }
    Share(lengths, Room(_axis) - Gaps(members.size()));

    // The cap keeps the spare length from going negative, so children that overflow start at the
    // padding and run out at the far end, whatever the alignment. A total of 340 in a room of 300
    // is aligned as 300.
    float start = AlignedStart(_axis, std::min(Sum(lengths).Preferred + Gaps(members.size()), Room(_axis)));
    for (std::size_t i = 0; i < members.size(); ++i) {
        Layout::PlaceChild(*members[i], _axis, start, lengths[i].Preferred);
        start += lengths[i].Preferred + _spacing;
    }
}

void LinearLayoutGroup::ArrangeAcross(std::span<RectTransform* const> members) {
    const int axis = 1 - _axis;
    const float room = Room(axis);
    for (RectTransform* member : members) {
        float length = room;
        if (!_stretchAcross) {
            const LayoutLength wish = Layout::Measure(*member, axis);
            // The minimum wins over the room: in a room of 100, a preferred 150 is cut to 100, but
            // a minimum of 120 stays 120 and overflows.
            length = std::max(wish.Min, wish.Flexible > 0.0f ? room : std::min(wish.Preferred, room));
        }
        Layout::PlaceChild(*member, axis, AlignedStart(axis, length), length);
    }
}

float LinearLayoutGroup::Gaps(std::size_t count) const {
    // The count is unsigned, so subtracting 1 from an empty group's 0 would wrap to a huge number.
    return count > 1 ? _spacing * static_cast<float>(count - 1) : 0.0f;
}

} // namespace Engine
