/*
 * Turns rectangles, polygons, glyphs and pictures in a graphic's own space into clipped, tinted
 * triangles in world space. `Begin` sets the placement and empties the clipper, so it comes before
 * any clipping or painting. Each shape is then brought to pixels in `_polygon`, cut by the clipper
 * and appended to the mesh as a fan. The mesh keeps the addresses of the textures, so these must
 * live until it has been drawn.
 */
#include "engine/ui/draw/Brush.h"

#include "engine/render/ColorVector.h"
#include "engine/ui/system/Projection.h"

namespace Engine {
namespace {

// In pixels to the em.
constexpr float SmallestGlyph = 6.0f;
// Together with the smallest size this bounds what one glyph can take from the atlas.
constexpr float LargestGlyph = 400.0f;
/// Above this nobody sees a letter start a fraction of a pixel early.
constexpr float LargestPhasedGlyph = 40.0f;

/// Text that is turning or changing its scale is drawn from the next larger of a few sizes, to spare the atlas.
float StockSize(float pixelsPerEm) {
    constexpr float SizesPerDoubling = 3.0f;
    const float size = std::exp2(std::ceil(std::log2(pixelsPerEm) * SizesPerDoubling) / SizesPerDoubling);
    // A wanted size of 17 gives 20.16 and so 20, while 21 gives 25. A size of zero has a logarithm
    // of minus infinity, which comes out as zero and is raised to the smallest glyph.
    return std::round(std::clamp(size, SmallestGlyph, LargestGlyph));
}

} // namespace

void Brush::Begin(const Placement& placement) {
    _placement = placement;
    const Matrix4& matrix = placement.LocalToPixels;
    // The longer of the two axes counts, so a stretched graphic gets enough detail in its larger
    // direction.
    _pixelsPerUnit = std::max(glm::length(Vector3(matrix[0])), glm::length(Vector3(matrix[1])));
    _clipper.Clear();
}

Rect Brush::Snap(const Rect& rect) const {
    if (!IsOnPixelGrid()) {
        return rect;
    }
    // The bias keeps an edge that lies between two pixels from flickering with the rounding errors.
    constexpr float Bias = 0.01f;
    const Vector2 min = glm::round(Vector2(ToPixels(rect.Min)) + Bias);
    Vector2 max = glm::round(Vector2(ToPixels(rect.Max)) + Bias);
    for (const int axis : {0, 1}) {
        // Thin lines of one thickness must come out alike wherever they lie.
        constexpr float ThinPixels = 6.0f;
        // Rounding both edges would make a line of 2.5 pixels 3 wide from 10.3 but 2 wide from
        // 10.6. Rounding the thickness gives 3 in both cases, and a line thinner than half a pixel
        // still gets one.
        if (const float pixels = rect.Size()[axis] * _pixelsPerUnit; pixels < ThinPixels) {
            max[axis] = min[axis] + std::max(std::round(pixels), 1.0f);
        }
    }
    return {FromGrid(min), FromGrid(max)};
}

void Brush::ClipTo(const Rect& rect) {
    ClipTo(CornersOf(rect), false);
}

// The points are in the space of the current placement. Bringing them to pixels puts them in the
// same space as the shapes that are cut later.
void Brush::ClipTo(std::span<const Vector2> convexOutline, bool inverse) {
    _outline.clear();
    for (const Vector2& point : convexOutline) {
        _outline.emplace_back(ToPixels(point));
    }
    _clipper.Add(_outline, inverse);
}

bool Brush::Reaches(const Rect& bounds) {
    std::array<Vector2, 4> corners = CornersOf(bounds);
    for (Vector2& corner : corners) {
        corner = ToPixels(corner);
    }
    return _clipper.NarrowTo(corners);
}

void Brush::FillRect(const Rect& rect, const Color& color) {
    // Both corners of the texture rectangle are the same white point, so the colour comes from the
    // vertices alone.
    DrawQuad(_atlas.GetTexture(), rect, {_atlas.WhiteUv(), _atlas.WhiteUv()}, color);
}

void Brush::FillPolygon(std::span<const Vertex> convex) {
    const Vector2 white = _atlas.WhiteUv();
    _polygon.clear();
    for (const Vertex& vertex : convex) {
        // These colours are premultiplied already, unlike the plain `Color` that `DrawQuad`
        // converts.
        _polygon.push_back({ToPixels(vertex.Position), white, vertex.Color});
    }
    Submit(_atlas.GetTexture());
}

void Brush::DrawGlyph(const Glyph& glyph, Vector2 pen, float unitsPerEm, const Color& color) {
    const float wanted = unitsPerEm * _pixelsPerUnit;
    float pixelsPerEm = std::round(wanted * 2.0f) / 2.0f;
    float unitsPerPixel = 1.0f / _pixelsPerUnit;
    int phase = 0;
    if (IsOnPixelGrid() && wanted >= SmallestGlyph && wanted <= LargestGlyph) {
        const Vector2 exact = ToPixels(pen);
        const float phases = wanted <= LargestPhasedGlyph && glyph.Face != Font::Icons ? Atlas::GlyphPhases : 1.0f;
        // The start is rounded to a third of a pixel, and the glyph is drawn with that shift built
        // in. At 10.4 there are 31 steps, so column 10 and phase 1; at 10.9 there are 33, so
        // column 11 and phase 0.
        const float steps = std::round(exact.x * phases);
        const float column = std::floor(steps / phases);
        phase = static_cast<int>(steps - column * phases);
        pen = FromGrid({column, std::round(exact.y)});
    } else {
        // Off the grid the glyph comes from a stock size, so its pixels are scaled to give back
        // the wanted size.
        pixelsPerEm = StockSize(wanted);
        unitsPerPixel = unitsPerEm / pixelsPerEm;
    }
    // A space, or a glyph that found no room, has an empty box, and `DrawQuad` then paints
    // nothing.
    const Atlas::GlyphCell& cell = _atlas.GlyphOf(glyph, pixelsPerEm, phase);
    DrawQuad(_atlas.GetTexture(), {pen + cell.Box.Min * unitsPerPixel, pen + cell.Box.Max * unitsPerPixel}, cell.Uv,
             color);
}

void Brush::DrawPicture(const Texture& texture, Vector2 wholeSize, const Rect& place, const Rect& part,
                        const Color& color) {
    const std::optional<Rect> packed = _atlas.PictureOf(texture, wholeSize * _pixelsPerUnit);
    // A picture drawn from its own texture uses all of it, with the bottom left at a second
    // coordinate of 1. Asking for the left half then gives (0, 1) to (0.5, 0).
    const Rect whole = packed.value_or(Rect{{0.0f, 1.0f}, {1.0f, 0.0f}});
    const Rect uv{glm::mix(whole.Min, whole.Max, part.Min), glm::mix(whole.Min, whole.Max, part.Max)};
    DrawQuad(packed ? _atlas.GetTexture() : texture, place, uv, color);
}

// Each call empties the same vector, so a graphic must finish with the points before asking again.
std::vector<Vector2>& Brush::SparePoints() {
    _sparePoints.clear();
    return _sparePoints;
}

std::vector<Brush::Vertex>& Brush::SpareVertices() {
    _spareVertices.clear();
    return _spareVertices;
}

void Brush::DrawQuad(const Texture& texture, const Rect& place, const Rect& uv, const Color& color) {
    if (place.IsEmpty()) {
        return;
    }
    const std::array<Vector2, 4> corners = CornersOf(place);
    const std::array<Vector2, 4> uvs = CornersOf(uv);
    _polygon.clear();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        _polygon.push_back({ToPixels(corners[i]), uvs[i], Premultiplied(color)});
    }
    Submit(texture);
}

void Brush::Submit(const Texture& texture) {
    // A shape with zero alpha at every corner is dropped before the cost of clipping.
    if (std::ranges::any_of(_polygon, [](const ClipVertex& vertex) { return vertex.Color.a > 0.0f; })) {
        _clipper.Cut(_polygon, [&](std::span<const ClipVertex> piece) { Append(piece, texture); });
    }
}

void Brush::Append(std::span<const ClipVertex> polygon, const Texture& texture) {
    // Clipping can leave too little for a triangle. Returning before a batch is opened avoids
    // empty batches.
    if (polygon.size() < 3) {
        return;
    }
    // Only the last batch can be continued. Joining an earlier one with the same texture would
    // change what is drawn over what.
    if (_mesh.Batches.empty() || _mesh.Batches.back().Texture != &texture) {
        _mesh.Batches.push_back({.Texture = &texture, .FirstIndex = _mesh.Indices.size()});
    }
    const auto first = static_cast<std::uint32_t>(_mesh.Vertices.size());
    const Vector4 tint = Premultiplied(_placement.Tint);
    for (const ClipVertex& vertex : polygon) {
        Vector4 color = vertex.Color * tint;
        // With premultiplied blending, zero alpha leaves everything beneath in place, so the
        // colour is added to it. Otherwise no channel may exceed alpha: 0.8 at an alpha of 0.5
        // becomes 0.5.
        color = _placement.Additive ? Vector4(Vector3(color), 0.0f) : glm::min(color, color.a);
        _mesh.Vertices.push_back(
            {_placement.PixelsToWorld * Vector4(vertex.Position, 1.0f), vertex.Uv, ToBytes(color)});
    }
    // A fan around the first point, which is right only for convex shapes. Four points give 0, 1,
    // 2 and 0, 2, 3.
    for (std::uint32_t i = 2; i < polygon.size(); ++i) {
        _mesh.Indices.push_back(first);
        _mesh.Indices.push_back(first + i - 1);
        _mesh.Indices.push_back(first + i);
    }
    _mesh.Batches.back().IndexCount = _mesh.Indices.size() - _mesh.Batches.back().FirstIndex;
}

} // namespace Engine
