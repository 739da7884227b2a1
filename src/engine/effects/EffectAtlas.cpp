/*
 * Paints the shapes into one square picture and tells where each lies in it. Paint walks over the
 * named shapes and asks Sample for the opacity and grey of each texel, in coordinates from -1 to
 * 1. Cell turns the same grid into texture coordinates. Both take a shape's place from CornerOf,
 * which derives it from the enum value, so painting and lookup agree as long as they share it.
 */
#include "engine/effects/EffectAtlas.h"

#include "engine/render/ColorVector.h"

#include <glm/gtc/noise.hpp>

namespace Engine::EffectAtlas {
namespace {

// The sixteen shapes fill the four by four cells exactly. A seventeenth would land in row 4, below
// the picture, unless the grid grows.
constexpr int CellsAcross = 4;
constexpr int CellSide = 128;

struct Texel {
    float Alpha = 0;
    // Shapes that give only an alpha come out white.
    float Shade = 1;
};

float Square(float value) {
    return value * value;
}

float Bell(float distance, float width) {
    return std::exp(-Square(distance / width));
}

/// 1 up to `inner`, falling smoothly to 0 at `outer`.
float Within(float distance, float inner, float outer) {
    return 1 - glm::smoothstep(inner, outer, distance);
}

/// From about -1 to 1.
float Billows(Vector2 point) {
    return glm::simplex(point) * 0.6f + glm::simplex(point * 2.1f + 7.0f) * 0.3f + glm::simplex(point * 4.7f) * 0.15f;
}

// One arm pair of a star: the bell is 0.082 wide in the middle and 0.012 at the tips, where the
// brightness also reaches 0.
float Streak(float across, float along) {
    return Bell(across, 0.012f + 0.07f * Square(1 - std::abs(along))) * Square(Clamp01(1 - std::abs(along)));
}

/// How far a point lies outside a triangle, negative inside; exact along the edges, which is all a rim needs.
float OutsideOf(Vector2 point, std::array<Vector2, 3> corners) {
    const Vector2 middle = (corners[0] + corners[1] + corners[2]) / 3.0f;
    float outside = -1;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vector2& from = corners[i];
        const Vector2 edge = corners[(i + 1) % corners.size()] - from;
        Vector2 normal = glm::normalize(Vector2(edge.y, -edge.x));
        // Turned away from the middle, the normals point outwards whichever way round the corners
        // are listed.
        normal *= glm::dot(normal, from - middle) < 0 ? -1.0f : 1.0f;
        outside = std::max(outside, glm::dot(point - from, normal));
    }
    return outside;
}

/// A mark that must read on a bright planet as well as on the dark: filled, in a dark rim that fades out.
Texel Marked(float outside) {
    constexpr float Rim = 0.1f;
    // Opaque until 0.1 outside and gone at 0.15, while the shade drops from 1 to 0.12 right at the
    // edge. A point 0.05 outside is thus solid dark rim.
    return {Within(outside, Rim, Rim + 0.05f), 0.12f + 0.88f * Within(outside, -0.01f, 0.02f)};
}

/// The point runs from -1 to 1 both ways, with y forward.
Texel Sample(EffectShape shape, Vector2 point) {
    const float radius = glm::length(point);
    const float across = std::abs(point.x);
    const float inside = Clamp01(1 - radius);
    const float ends = Within(std::abs(point.y), 0.6f, 1);
    // 0 at the forward end, 1 at the rear.
    const float backwards = (1 - point.y) / 2;
    switch (shape) {
    case EffectShape::Glow:
        return {0.6f * Bell(radius, 0.24f) + 0.55f * Square(inside)};
    case EffectShape::Soft:
        return {Square(Clamp01(1 - Square(radius))) * (0.5f + 0.5f * inside)};
    case EffectShape::Disc:
    case EffectShape::Solid:
        return {Within(radius, 0.8f, 0.92f)};
    case EffectShape::Flare:
        return {Streak(point.x, point.y) + Streak(point.y, point.x) + 0.7f * Bell(radius, 0.16f) +
                0.35f * inside * Square(inside)};
    case EffectShape::Ring:
        return {(0.6f * Bell(radius - 0.86f, 0.035f) + 0.45f * Bell(radius - 0.88f, 0.22f)) *
                Within(radius, 0.87f, 0.96f)};
    case EffectShape::Smoke: {
        const float billow = Billows(point * 1.3f + 3.0f);
        // The billows shift the radius to fray the outline. They can push it past the cell's
        // border, so the second falloff brings everything to 0 by radius 1.
        return {Within(radius + 0.18f * billow, 0, 0.92f) * Within(radius, 0.7f, 1) * (0.72f + 0.3f * billow),
                0.85f + 0.15f * billow};
    }
    case EffectShape::Fire: {
        const float billow = Billows(point * 1.5f + 11.0f);
        return {Within(radius - 0.2f * billow, 0.2f, 0.85f) * Within(radius, 0.8f, 1) * (0.82f + 0.2f * billow)};
    }
    case EffectShape::Shard: {
        // The largest of three slanted distances bounds an uneven triangle; the darker shade on
        // one side of a line makes two facets.
        const float outside = std::max(
            {point.x * 1.9f + point.y * 0.6f, -point.x * 2.3f + point.y * 0.5f, -point.y * 0.8f + point.x * 0.5f});
        return {Within(outside, 0.42f, 0.5f), point.x > point.y * 0.1f ? 0.55f : 1};
    }
    case EffectShape::Spark: {
        const float length = glm::smoothstep(0.0f, 0.16f, backwards) * Within(backwards, 0.2f, 1);
        return {length * (0.7f * Bell(across, 0.14f + 0.2f * length) + 0.42f * Square(1 - across))};
    }
    case EffectShape::Flame: {
        const float length = glm::smoothstep(0.0f, 0.07f, backwards) * std::pow(1 - backwards, 1.3f);
        return {1.15f * length * Bell(across, 0.55f - 0.35f * backwards) * Within(across, 0.6f, 1)};
    }
    case EffectShape::Beam:
        return {ends * (0.55f * Bell(across, 0.2f) + 0.55f * Square(1 - across))};
    case EffectShape::Ribbon:
        return {ends * Within(across, 0.05f, 1)};
    case EffectShape::Vortex: {
        // Four arms, wound by the radius. The factor of the angle must be whole, or a seam would
        // show where atan2 jumps from pi to -pi.
        const float arms = 0.5f + 0.5f * std::sin(4 * std::atan2(point.y, point.x) + 13 * radius);
        return {Within(radius, 0.45f, 0.97f) * (0.2f + 0.6f * Square(arms) * Clamp01(radius * 3)) + Bell(radius, 0.2f)};
    }
    case EffectShape::Chevron: {
        const Vector2 apex(0, 0.78f);
        const Vector2 right(0.74f, -0.66f);
        const Vector2 left(-0.74f, -0.66f);
        // The notch reaches well below the base, so that no rim runs along it.
        const Vector2 notch(0, -0.16f);
        const Vector2 below = (right - notch) * 2.0f;
        // The greater of the two distances cuts the notch out of the triangle: the negated one is
        // positive inside the notch.
        return Marked(std::max(OutsideOf(point, {apex, right, left}),
                               -OutsideOf(point, {notch, notch + below, notch + Vector2(-below.x, below.y)})));
    }
    case EffectShape::Reticle: {
        constexpr float Half = 0.075f;
        const float ring = std::abs(radius - 0.56f) - Half;
        const auto tick = [](float along, float aside) {
            // Using the absolute value of along, one call makes two opposite ticks, from 0.3 to
            // 0.84 out. With the 0.15 of rim they end at 0.99, just inside the cell.
            return std::max(std::abs(aside) - Half, std::max(0.3f - std::abs(along), std::abs(along) - 0.84f));
        };
        return Marked(std::min({ring, tick(point.x, point.y), tick(point.y, point.x)}));
    }
    }
    return {};
}

Vector2Int CornerOf(EffectShape shape) {
    // Fire has index 6, so it gets column 2, row 1 and the corner (256, 128).
    const int index = static_cast<int>(shape);
    return Vector2Int(index % CellsAcross, index / CellsAcross) * CellSide;
}

} // namespace

Picture Paint() {
    Picture picture(CellsAcross * CellSide, CellsAcross * CellSide);
    for (const Base::EnumEntry& entry : NamesOf(EffectShape())) {
        const auto shape = static_cast<EffectShape>(entry.Value);
        const Vector2Int corner = CornerOf(shape);
        for (int y = 0; y < CellSide; ++y) {
            for (int x = 0; x < CellSide; ++x) {
                // Rows run downwards but y points forward, so row 0 becomes y = 1 and row 127 y =
                // -1. Dividing by 127 puts the outermost texels exactly on the border.
                const Vector2 point = Vector2(x, CellSide - 1 - y) / (CellSide - 1.0f) * 2.0f - 1.0f;
                const Texel texel = Sample(shape, point);
                picture.At(corner.x + x, corner.y + y) = ToBytes({Vector3(texel.Shade), texel.Alpha});
            }
        }
    }
    return picture;
}

Rect Cell(EffectShape shape) {
    const Rect cell =
        Rect::FromSize(Vector2(CornerOf(shape)) / float{CellsAcross * CellSide}, Vector2(1.0f / CellsAcross));
    // With both corners at the centre, the whole quad reads the opaque middle of the disc and
    // shows none of its soft edge.
    return shape == EffectShape::Solid ? Rect{cell.Center(), cell.Center()} : cell;
}

} // namespace Engine::EffectAtlas
