#pragma once

#include "engine/math/Color.h"
#include "engine/ui/draw/Atlas.h"
#include "engine/ui/draw/Clipper.h"

namespace Engine {

inline Vector4 Premultiplied(const Color& color) {
    return Vector4(color.R, color.G, color.B, 1.0f) * Clamp01(color.A);
}

/// Triangles for the GPU, in world space, in runs that share a texture.
struct UiMesh {
    struct Vertex {
        Vector3 Position;
        Vector2 Uv;
        /// Premultiplied.
        Pixel Color;
    };

    struct Batch {
        const Engine::Texture* Texture = nullptr;
        std::size_t FirstIndex = 0;
        std::size_t IndexCount = 0;
    };

    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;
    std::vector<Batch> Batches;
};

/// What a `Graphic` paints with. It takes points in the space of the graphic's rectangle, and sees to the masks, the
/// tint and the batching.
class Brush {
public:
    struct Vertex {
        Vector2 Position;
        /// Premultiplied.
        Vector4 Color;
    };

    /// Where one graphic is. The pixels of a canvas are those of the screen, or in world space an estimate of them.
    struct Placement {
        Matrix4 LocalToPixels;
        Matrix4 PixelsToWorld;
        /// Upright and unscaled on a canvas that fills the screen.
        bool OnPixelGrid = false;
        Engine::Color Tint;
        bool Additive = false;
    };

    Brush(Atlas& atlas, UiMesh& mesh) : _atlas(atlas), _mesh(mesh) {}

    /// Starts on another graphic, with nothing clipped.
    void Begin(const Placement& placement);
    Clipper& GetClipper() { return _clipper; }

    float PixelsPerUnit() const { return _pixelsPerUnit; }
    bool IsOnPixelGrid() const { return _placement.OnPixelGrid; }
    /// Moves the edges to the nearest whole pixels, at least one apart, where there is a grid.
    Rect Snap(const Rect& rect) const;

    /// Limits what is painted from now on.
    void ClipTo(const Rect& rect);
    void ClipTo(std::span<const Vector2> convexOutline, bool inverse);
    /// False when nothing inside `bounds` can be seen. After this, paint only inside them.
    bool Reaches(const Rect& bounds);

    void FillRect(const Rect& rect, const Color& color);
    void FillPolygon(std::span<const Vertex> convex);
    void DrawGlyph(const Glyph& glyph, Vector2 pen, float unitsPerEm, const Color& color);
    /// Shows `part`, in fractions from the bottom left, of a picture that as a whole would be `wholeSize` large.
    void DrawPicture(const Texture& texture, Vector2 wholeSize, const Rect& place, const Rect& part,
                     const Color& color);

    // Working space for the graphic, handed out empty, so that painting allocates nothing.
    std::vector<Vector2>& SparePoints();
    std::vector<Vertex>& SpareVertices();

private:
    Vector3 ToPixels(Vector2 local) const { return _placement.LocalToPixels * Vector4(local, 0.0f, 1.0f); }
    Vector2 FromGrid(Vector2 pixels) const { return (pixels - Vector2(_placement.LocalToPixels[3])) / _pixelsPerUnit; }
    void DrawQuad(const Texture& texture, const Rect& place, const Rect& uv, const Color& color);
    void Submit(const Texture& texture);
    void Append(std::span<const ClipVertex> polygon, const Texture& texture);

    Atlas& _atlas;
    UiMesh& _mesh;
    Clipper _clipper;
    Placement _placement;
    float _pixelsPerUnit = 1.0f;
    std::vector<ClipVertex> _polygon;
    std::vector<Vector2> _outline;
    std::vector<Vector2> _sparePoints;
    std::vector<Vertex> _spareVertices;
};

} // namespace Engine
