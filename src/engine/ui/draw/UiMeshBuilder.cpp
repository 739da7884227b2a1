/*
 * Builds the mesh for one camera, or for the overlay, by walking a sorted list of graphics from
 * back to front. Each root canvas gets a pixel space, in which outlines, masks and fills are
 * clipped and which maps back to the world. For each graphic the brush is begun first, then the
 * screen, mask and fill clips are added, and then the graphic paints itself. The mesh, the atlas
 * and the outline buffer are reused between calls.
 */
#include "engine/ui/draw/UiMeshBuilder.h"

#include "engine/camera/Camera.h"
#include "engine/ui/system/Projection.h"

namespace Engine {
namespace {

constexpr float FaintestAlpha = 1.0f / 512.0f;
constexpr float SmallestScale = 1e-4f;
constexpr int AtlasAttempts = 3;

/// How many screen pixels one unit of a world-space canvas covers at its pivot.
float DensityOf(const Transform& transform, const Camera& camera) {
    const Vector4 center = camera.ViewMatrix() * Vector4(transform.Position(), 1.0f);
    const Matrix4 projection = camera.ProjectionMatrix();
    // In perspective, w is the distance from the eye; in an orthographic view it is 1. The near
    // plane is the floor in perspective, so a pivot at the eye does not divide by zero. With scale
    // 1, projection[1].y 2, 1000 pixels and distance 10 the result is 100.
    const float divisor = std::max(std::abs((projection * center).w), camera.Orthographic ? 0.0f : camera.NearPlane);
    return std::abs(transform.Scale().y) * projection[1].y * static_cast<float>(camera.PixelSize().y) /
           (2.0f * divisor);
}

bool IsUprightAt(const Matrix4& matrix, float scale) {
    const float tolerance = scale * 1e-3f;
    return glm::distance(Vector3(matrix[0]), Axis::Right * scale) < tolerance &&
           glm::distance(Vector3(matrix[1]), Axis::Up * scale) < tolerance;
}

/// A convex outline around a sector of at most half a turn. Turns count clockwise from the top.
std::array<Vector2, 5> Sector(const Rect& area, float fromTurn, float toTurn) {
    // The arc is made of three chords of at most 60 degrees each, which dip to 0.87 of the reach.
    // For 100 by 50 that is 130, well past the corners at 56.
    const float reach = area.Width() + area.Height();
    std::array<Vector2, 5> outline{area.Center()};
    for (std::size_t i = 1; i < outline.size(); ++i) {
        const float angle = 2.0f * Pi * Lerp(fromTurn, toTurn, static_cast<float>(i - 1) / 3.0f);
        outline[i] = area.Center() + Vector2(std::sin(angle), std::cos(angle)) * reach;
    }
    return outline;
}

} // namespace

const UiMesh& UiMeshBuilder::Build(const Camera* camera) {
    _graphics.Collect([camera](const Canvas& root) {
        return camera ? IsDrawnBy(root, *camera) : root.Mode() == CanvasMode::Overlay;
    });
    PaintAll(camera);
    // A cleared atlas has to be filled again, so everything is repainted. After three tries the
    // mesh is returned even if the atlas is still full.
    for (int attempt = 0; attempt < AtlasAttempts && _atlas.IsFull(); ++attempt) {
        _atlas.Clear(attempt > 0);
        PaintAll(camera);
    }
    return _mesh;
}

std::optional<UiMeshBuilder::Space> UiMeshBuilder::SpaceOf(const Canvas& root, const Camera* camera) {
    Space space{.PixelsPerUnit = root.ScaleFactor()};
    Vector3 center;
    if (root.Mode() == CanvasMode::World) {
        // The camera is not null here, as without one Build collects only overlay canvases.
        space.PixelsPerUnit = DensityOf(root.GetTransform(), *camera);
    } else {
        space.Screen = Rect{Vector2(), glm::round(root.GetRect().Size() * space.PixelsPerUnit)};
        center = {space.Screen->Center(), 0.0f};
    }
    if (space.PixelsPerUnit < SmallestScale) {
        return std::nullopt;
    }
    if (camera != nullptr) {
        // World-space canvases are often flattened or never scaled along z; give them a depth axis that inverts.
        Matrix4 toWorld = root.GetTransform().LocalToWorld();
        toWorld[2] = Vector4(root.GetTransform().Forward() * glm::length(Vector3(toWorld[1])), 0.0f);
        // Pixels are scaled and shifted canvas units: on a 1920 by 1080 screen, pixel (960, 540)
        // is the canvas origin. In world space the center is zero, so the pivot is pixel (0, 0).
        space.PixelsToWorld = toWorld * glm::inverse(Compose(center, Quaternion(), Vector3(space.PixelsPerUnit)));
        space.WorldToPixels = glm::inverse(space.PixelsToWorld);
    } else {
        // The overlay is flat: nothing that is tilted may leave the clip volume.
        space.PixelsToWorld[2].z = 0.0f;
    }
    return space;
}

void UiMeshBuilder::PaintAll(const Camera* camera) {
    _mesh.Vertices.clear();
    _mesh.Indices.clear();
    _mesh.Batches.clear();
    const Canvas* root = nullptr;
    std::optional<Space> space;
    for (const GraphicList::Entry& entry : _graphics.Entries()) {
        // Worked out again only when the root changes; without a space, the graphics of that root
        // are skipped.
        if (std::exchange(root, entry.Root) != entry.Root) {
            space = SpaceOf(*root, camera);
        }
        if (space) {
            Paint(entry, *space);
        }
    }
}

void UiMeshBuilder::Paint(const GraphicList::Entry& entry, const Space& space) {
    const Graphic& graphic = *entry.Graphic;
    const Color tint = graphic.Tint.WithAlpha(graphic.Tint.A * entry.Alpha);
    if (tint.A < FaintestAlpha || Clamp01(graphic.FillAmount) == 0.0f) {
        return;
    }
    const Matrix4 toPixels = space.WorldToPixels * graphic.GetTransform().LocalToWorld();
    _brush.Begin({.LocalToPixels = toPixels,
                  .PixelsToWorld = space.PixelsToWorld,
                  .OnPixelGrid = space.Screen && IsUprightAt(toPixels, space.PixelsPerUnit),
                  .Tint = tint,
                  .Additive = graphic.Additive});
    if (!std::isfinite(_brush.PixelsPerUnit()) || _brush.PixelsPerUnit() < SmallestScale) {
        return;
    }
    if (space.Screen) {
        _brush.GetClipper().Add(CornersOf(*space.Screen), false);
    }
    ClipToMasks(entry.Mask, space);
    if (graphic.FillAmount < 1.0f) {
        ClipToFill(graphic);
    }
    graphic.Paint(_brush);
}

void UiMeshBuilder::ClipToMasks(int innermost, const Space& space) {
    for (int index = innermost; index != GraphicList::NoMask; index = _graphics.Masks()[index].Outer) {
        const GraphicList::MaskEntry& mask = _graphics.Masks()[index];
        const Matrix4 toPixels = space.WorldToPixels * mask.Rect->GetTransform().LocalToWorld();
        mask.Trace(space.PixelsPerUnit, _outline);
        for (Vector2& point : _outline) {
            point = toPixels * Vector4(point, 0.0f, 1.0f);
        }
        // An empty mask rectangle traces no points: Add then hides everything under a plain mask
        // and leaves an inverse one without effect.
        _brush.GetClipper().Add(_outline, mask.Inverse);
    }
}

void UiMeshBuilder::ClipToFill(const Graphic& graphic) {
    const Rect area = graphic.GetRect().LocalRect();
    const float amount = graphic.FillAmount;
    // Only the moving edge cuts, so that a glow stays whole on the other sides.
    Rect shown = area.Expanded(area.Width() + area.Height());
    switch (graphic.FillMethod) {
    case FillMethod::LeftToRight:
        // A quarter of an area from 0 to 200 ends at x = 50.
        shown.Max.x = Lerp(area.Min.x, area.Max.x, amount);
        break;
    case FillMethod::RightToLeft:
        shown.Min.x = Lerp(area.Max.x, area.Min.x, amount);
        break;
    case FillMethod::BottomToTop:
        shown.Max.y = Lerp(area.Min.y, area.Max.y, amount);
        break;
    case FillMethod::TopToBottom:
        shown.Min.y = Lerp(area.Max.y, area.Min.y, amount);
        break;
    case FillMethod::Clockwise:
    case FillMethod::CounterClockwise:
        // Past the half, the sector that is left out is the convex one.
        const float direction = graphic.FillMethod == FillMethod::Clockwise ? 1.0f : -1.0f;
        // Paint has ruled out 0 and 1, so the amount lies between them. Clockwise 0.75 cuts away
        // the sector from turn 1 back to 0.75; 0.25 keeps the one from 0 to 0.25.
        const bool inverse = amount > 0.5f;
        _brush.ClipTo(Sector(area, inverse ? direction : 0.0f, amount * direction), inverse);
        return;
    }
    _brush.ClipTo(shown);
}

} // namespace Engine
