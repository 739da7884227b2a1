/*
 * Turns the sections of a recipe's parts into rings of corners and hands the faces between them to
 * a HullPlating. Each section gives a frame, into which the part's profile is placed to make a
 * ring; two neighbouring rings bound a span. Callers cover a hull span by span, and Tear later
 * closes a span whose neighbour has gone to another piece of wreck. Lofts point into the recipe
 * and the style, so both must outlive them.
 */
#include "ships/hulls/HullLoft.h"

namespace Quorvex {
namespace {

using Engine::Vector2;
using Engine::Vector3;

/// Where a profile's origin and its two axes lie in the hull.
struct Frame {
    Vector3 Middle;
    Vector3 Across;
    Vector3 Up;
};

// The profile's y of 1 lands on the top and -1 on the bottom. With a top of 0.5 and a bottom of
// -0.3, the middle is at 0.1 and Up is 0.4 long.
Frame BodyFrame(const HullSection& section) {
    const auto [z, x, top, bottom, halfWidth] = section.At;
    return {{x, (top + bottom) / 2, z}, {halfWidth, 0, 0}, {0, (top - bottom) / 2, 0}};
}

/// A wing's section stands square to the line through its neighbours.
Frame WingFrame(const std::vector<HullSection>& sections, std::size_t index) {
    const auto [x, y, leading, trailing, thickness] = sections[index].At;
    const auto& before = sections[index == 0 ? 0 : index - 1].At;
    const auto& after = sections[std::min(index + 1, sections.size() - 1)].At;
    // This is the line's direction in x and y, turned by a quarter. Neighbours at (0, 0) and (2,
    // 0) give (0, 1), so a flat wing is thick upwards; (0, 0) and (0, 1) give (-1, 0), so a fin is
    // thick sideways. The end sections use themselves as the neighbour they lack.
    const Vector3 up = Engine::Normalized(Vector3(before[1] - after[1], after[0] - before[0], 0));
    return {{x, y, (leading + trailing) / 2}, {0, 0, (leading - trailing) / 2}, up * thickness / 2.0f};
}

HullRing RingOf(const Frame& frame, const std::vector<Vector2>& half) {
    HullRing ring;
    for (const Vector2& point : half) {
        ring.push_back(frame.Middle + frame.Across * point.x + frame.Up * point.y);
    }
    // A profile point at x = 0 appears twice in the ring. The face between the two copies has no
    // area, and Cover skips it.
    for (auto point = half.rbegin(); point != half.rend(); ++point) {
        ring.push_back(frame.Middle - frame.Across * point->x + frame.Up * point->y);
    }
    return ring;
}

} // namespace

std::vector<HullLoft> HullLoft::AllOf(const HullRecipe& recipe, const HullStyle& style) {
    std::vector<HullLoft> lofts;
    const auto add = [&](const HullPart& part, bool isWing) {
        HullLoft loft(part, style, isWing);
        lofts.push_back(loft);
        const std::size_t x = isWing ? 0 : 1;
        // One section off the centre line is enough to mirror the whole part. The copy's corners
        // run the other way round, which HullPlating::AddFace puts right.
        if (std::ranges::any_of(part.Sections, [x](const HullSection& section) { return section.At[x] != 0; })) {
            for (HullRing& ring : loft._rings) {
                std::ranges::for_each(ring, [](Vector3& corner) { corner.x = -corner.x; });
            }
            lofts.push_back(std::move(loft));
        }
    };
    for (const HullPart& body : recipe.Bodies) {
        add(body, false);
    }
    for (const HullPart& wing : recipe.Wings) {
        add(wing, true);
    }
    return lofts;
}

HullLoft::HullLoft(const HullPart& part, const HullStyle& style, bool isWing)
    : _part(&part), _style(&style), _isWing(isWing) {
    for (std::size_t i = 0; i < part.Sections.size(); ++i) {
        const Frame frame = isWing ? WingFrame(part.Sections, i) : BodyFrame(part.Sections[i]);
        _rings.push_back(RingOf(frame, style.Profiles.at(part.Profile)));
    }
}

Vector3 HullLoft::SpanMiddle(std::size_t span) const {
    return (MiddleOf(_rings[span]) + MiddleOf(_rings[span + 1])) / 2.0f;
}

void HullLoft::Cover(std::size_t span, HullPlating& plating) const {
    const HullRing& from = _rings[span];
    const HullRing& to = _rings[span + 1];
    const Vector3 inside = SpanMiddle(span);
    for (std::size_t face = 0; face < from.size(); ++face) {
        const std::size_t next = (face + 1) % from.size();
        HullPatch patch{{from[face], to[face], to[next], from[next]}, {}};
        // The cross product of the diagonals is zero for a collapsed face, which could not be
        // normalized. Its sign depends on the ring's direction, so the next step turns it away
        // from the span's middle.
        const Vector3 normal = glm::cross(to[next] - from[face], from[next] - to[face]);
        if (normal != Vector3(0)) {
            patch.Normal = glm::normalize(glm::dot(normal, patch.At(0.5f, 0.5f) - inside) < 0 ? -normal : normal);
            plating.Cover(patch, CoatOf(span, face));
        }
    }
    // A wing's root is buried in whatever carries it.
    if (span == 0 && !_isWing) {
        plating.Cap(from, -Direction(span), _part->Mouth);
    }
    if (span + 1 == SpanCount()) {
        plating.Cap(to, Direction(span));
    }
}

void HullLoft::Tear(std::size_t span, std::size_t neighbour, HullPlating& plating) const {
    // The broken ring is the one both spans share: for span 2 it is ring 3 towards neighbour 3,
    // and ring 2 towards neighbour 1.
    plating.Tear(_rings[std::max(span, neighbour)], neighbour > span ? Direction(span) : -Direction(span));
}

const HullCoat& HullLoft::CoatOf(std::size_t span, std::size_t face) const {
    const HullSkin& skin = _style->Skins.at(_part->Sections[span].Skin);
    const std::size_t corners = _rings[span].size();
    const std::size_t keel = corners / 2;
    // The last face, which closes the ring, is the top. With 8 corners, face 7 is 0 steps away,
    // faces 0 and 6 are 1, faces 1 and 5 are 2, and face 3 is 4, the keel.
    std::size_t stepsFromTop = std::min(face + 1, corners - 1 - face);
    if (_isWing) {
        // It may stand upright, so both of its sides look alike.
        stepsFromTop = std::min(stepsFromTop, keel - stepsFromTop);
    } else if (stepsFromTop == keel) {
        return skin.Under;
    }
    const std::array coats{&skin.Top, &skin.Shoulder, &skin.Flank, &skin.Under};
    return *coats[std::min(stepsFromTop, coats.size() - 1)];
}

Vector3 HullLoft::Direction(std::size_t span) const {
    const Vector3 step = MiddleOf(_rings[span + 1]) - MiddleOf(_rings[span]);
    // A body's rings lie flat in z and a wing's section stands upright on x and y, so dropping the
    // other components leaves the normal of the end that is closed.
    return Engine::Normalized(step * (_isWing ? Vector3(1, 1, 0) : Engine::Axis::Forward));
}

} // namespace Quorvex
