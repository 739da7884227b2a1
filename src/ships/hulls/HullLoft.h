#pragma once

#include "ships/hulls/HullPlating.h"

namespace Quorvex {

/// One part of a recipe (or its mirror image) as rings of corners. A span is the stretch from one ring to the next.
class HullLoft {
public:
    /// Every body and wing, with the mirror images.
    static std::vector<HullLoft> AllOf(const HullRecipe& recipe, const HullStyle& style);

    bool IsSmall() const { return _part->Small; }
    std::size_t SpanCount() const { return _rings.size() - 1; }
    Engine::Vector3 SpanMiddle(std::size_t span) const;

    /// Also closes the loft's ends, at its first and last span.
    void Cover(std::size_t span, HullPlating& plating) const;
    /// Closes `span` where it broke from the span beside it.
    void Tear(std::size_t span, std::size_t neighbour, HullPlating& plating) const;

private:
    HullLoft(const HullPart& part, const HullStyle& style, bool isWing);

    const HullCoat& CoatOf(std::size_t span, std::size_t face) const;
    /// Along the loft, from its first ring towards its last.
    Engine::Vector3 Direction(std::size_t span) const;

    const HullPart* _part;
    const HullStyle* _style;
    bool _isWing;
    /// Each runs down the right half of the profile and up the left.
    std::vector<HullRing> _rings;
};

} // namespace Quorvex
