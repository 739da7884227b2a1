/*
 * Draws a mesh into a picture on the CPU. The constructor first has `Fit` choose scale and offset,
 * which `Project` needs, and then has `Fill` note the nearest triangle and its depth at each
 * sample. `Portrait` and `Silhouette` do this at twice the size and let `Resolve` shade the
 * samples and average them down. `Hides` compares a point with the same depths.
 */
#include "engine/render/MeshRaster.h"

#include "engine/render/Material.h"

namespace Engine {
namespace {

/// A picture's pixel is the mean of this many samples each way.
constexpr int Oversampling = 2;
// The tighter of width and height is filled to this share: 96 of 100 pixels, with 2 left free on
// either side.
constexpr float FilledShare = 0.96f;
constexpr float SeamDarkness = 0.4f;
constexpr float ByteMax = 255;

/// `normal` is in the viewer's space.
Vector3 Lit(const Vertex& vertex, Vector3 normal) {
    // The viewer looks along +z, so both lights, with their negative z, shine from the viewer's
    // side: the key from the upper left, the fill from the right.
    constexpr Vector3 ToKey{-0.35f, 0.8f, -0.49f};
    constexpr Vector3 ToFill{0.7f, -0.1f, -0.7f};
    constexpr Vector3 Key{0.88f, 0.85f, 0.78f};
    constexpr Vector3 Fill{0.2f, 0.27f, 0.38f};
    constexpr Vector3 Ambient{0.27f, 0.3f, 0.38f};
    constexpr float SideGlow = 0.55f;

    const Vector4 channels = Vector4(vertex.Channels) / ByteMax;
    const Vector3 own = Vector3(vertex.Paint) / ByteMax;
    const Vector3 side = Vector3(ToVector(MaterialValues().SideColor)) * std::max({own.r, own.g, own.b});
    const Vector3 light = Ambient + Key * Clamp01(glm::dot(normal, ToKey)) + Fill * Clamp01(glm::dot(normal, ToFill));
    // Emission replaces the light by full brightness. Side colour does so by 55 percent, so that
    // those faces glow a little even in the shade.
    return glm::mix(own, side, channels.x) * glm::mix(light, Vector3(1), std::max(channels.y, channels.x * SideGlow));
}

} // namespace

MeshRaster::MeshRaster(const Mesh& mesh, Quaternion view, Vector2Int size)
    : _size(size), _toView(glm::mat3_cast(glm::inverse(view))), _samples(static_cast<std::size_t>(size.x) * size.y),
      _weights(mesh.TriangleCount()) {
    Fit(mesh);
    for (int triangle = 0; triangle < mesh.TriangleCount(); ++triangle) {
        Fill(mesh, triangle);
    }
}

template <class Shade>
Picture MeshRaster::Resolve(const Shade& shade) const {
    Picture picture(_size.x / Oversampling, _size.y / Oversampling);
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            Vector4 sum(0);
            for (int i = 0; i < Oversampling * Oversampling; ++i) {
                const Vector2Int at(x * Oversampling + i % Oversampling, y * Oversampling + i / Oversampling);
                if (const int triangle = _samples[at.y * _size.x + at.x].Triangle; triangle >= 0) {
                    sum += Vector4(shade(triangle, Vector3(Vector2(at) + 0.5f, 1)), 1);
                }
            }
            // `sum.a` counts the samples that were hit. The colour is divided by that count, so
            // the background doesn't darken the outline, while alpha is the share of all four: one
            // hit gives the full colour at alpha 0.25. A pixel without hits is left as it was
            // created.
            if (sum.a > 0) {
                picture.At(x, y) = ToBytes({Vector3(sum) / sum.a, sum.a / (Oversampling * Oversampling)});
            }
        }
    }
    return picture;
}

Picture MeshRaster::Portrait(const Mesh& mesh, Quaternion view, Vector2Int size) {
    const MeshRaster raster(mesh, view, size * Oversampling);

    /// As functions of a pixel's (x, y, 1): its colour, and how many pixels it is from each seam.
    struct Surface {
        glm::mat3 Color;
        glm::mat3x4 Seams;
    };
    // A triangle's weights turn a pixel into shares of its three corners. Multiplied in here once,
    // they leave a single matrix product per sample for the colour and one for the seams.
    std::vector<Surface> surfaces(mesh.TriangleCount());
    for (std::size_t triangle = 0; triangle < surfaces.size(); ++triangle) {
        Surface corners{};
        for (int corner = 0; corner < 3; ++corner) {
            const Vertex& vertex = mesh.Vertices()[mesh.Indices()[triangle * 3 + corner]];
            corners.Color[corner] = Lit(vertex, raster._toView * vertex.Normal);
            corners.Seams[corner] = vertex.Edges;
        }
        const glm::mat3x4 seams = corners.Seams * raster._weights[triangle];
        // How much each edge value changes from one pixel to the next; dividing by it turns the
        // values into distances in pixels. The 0.01 avoids a division by zero where a channel is
        // constant: 255 throughout comes out as 25,500 pixels away, so no line is drawn.
        const Vector4 perPixel = glm::abs(seams[0]) + glm::abs(seams[1]) + 0.01f;
        surfaces[triangle] = {corners.Color * raster._weights[triangle],
                              {seams[0] / perPixel, seams[1] / perPixel, seams[2] / perPixel}};
    }
    return raster.Resolve([&](int triangle, Vector3 pixel) {
        const Vector4 seams = surfaces[triangle].Seams * pixel;
        const float nearest = std::min({seams.x, seams.y, seams.z, seams.w});
        // On the seam the colour drops to 0.6 of itself, half a sample away to 0.8, and from one
        // sample on it is unchanged.
        return surfaces[triangle].Color * pixel * (1 - SeamDarkness * Clamp01(1 - nearest));
    });
}

Picture MeshRaster::Silhouette(const Mesh& mesh, Quaternion view, Vector2Int size) {
    return MeshRaster(mesh, view, size * Oversampling).Resolve([](int, Vector3) { return Vector3(1); });
}

bool MeshRaster::Hides(Vector3 point) const {
    const Vector3 at = Project(point);
    // Rounds down before converting, because a plain conversion would turn -0.5 into 0 and so into
    // the picture. Points outside it are not hidden.
    const Vector2Int pixel(glm::floor(Vector2(at)));
    const bool inside = pixel.x >= 0 && pixel.y >= 0 && pixel.x < _size.x && pixel.y < _size.y;
    return inside && _samples[pixel.y * _size.x + pixel.x].Depth < at.z;
}

// Flips y, as rows count downwards. Depth takes the same scale, and a larger z is further away.
Vector3 MeshRaster::Project(Vector3 point) const {
    return _toView * point * Vector3(_scale, -_scale, _scale) + _offset;
}

// Measures through `Project` itself, so `_scale` must be 1 and `_offset` 0 until the box is
// complete. A mesh that looks 2 x 2 units large in a picture of 200 x 100 has room for 100 and 50
// pixels a unit, and gets 48.
void MeshRaster::Fit(const Mesh& mesh) {
    if (mesh.Vertices().empty()) {
        return;
    }
    const Vector3 first = Project(mesh.Vertices().front().Position);
    Bounds seen{first, first};
    for (const Vertex& vertex : mesh.Vertices()) {
        seen.Encapsulate(Project(vertex.Position));
    }
    // The lower limit keeps a mesh without width or height in this view from dividing by zero.
    const Vector2 room = Vector2(_size) / glm::max(Vector2(seen.Size()), std::numeric_limits<float>::epsilon());
    _scale = FilledShare * std::min(room.x, room.y);
    _offset = Vector3(Vector2(_size) / 2.0f, 0) - seen.Center() * _scale;
}

void MeshRaster::Fill(const Mesh& mesh, int triangle) {
    constexpr float LeastArea = 0.01f;
    // Keeps rounding from opening a gap between neighbours.
    constexpr float Slack = -1e-3f;
    const auto corner = [&](int i) { return Project(mesh.Vertices()[mesh.Indices()[triangle * 3 + i]].Position); };
    const Vector3 a = corner(0);
    const Vector3 b = corner(1);
    const Vector3 c = corner(2);
    _weights[triangle] = Weights(0);
    // With y pointing down, a clockwise triangle has a positive z here, which is twice its area.
    // This skips faces turned away and slivers that have no usable inverse; their weights stay 0.
    if (glm::cross(b - a, c - a).z < LeastArea) {
        return;
    }
    // The inverse takes a pixel (x, y, 1) to the shares of the three corners: (1, 0, 0) at a, and
    // all of them positive inside.
    const Weights weights = glm::inverse(glm::mat3(a.x, a.y, 1, b.x, b.y, 1, c.x, c.y, 1));
    _weights[triangle] = weights;
    const Vector3 depths(a.z, b.z, c.z);
    const Vector2Int from = glm::max(Vector2Int(glm::min(a, glm::min(b, c))), 0);
    const Vector2Int to = glm::min(Vector2Int(glm::max(a, glm::max(b, c))), _size - 1);
    for (int y = from.y; y <= to.y; ++y) {
        // The shares change evenly along a row, so a step to the right just adds the first column.
        // Starting afresh in each row keeps rounding errors from piling up.
        Vector3 here = weights * Vector3(Vector2(from.x, y) + 0.5f, 1);
        for (int x = from.x; x <= to.x; ++x, here += weights[0]) {
            Sample& sample = _samples[y * _size.x + x];
            // At equal depth the earlier triangle stays.
            if (here.x >= Slack && here.y >= Slack && here.z >= Slack && glm::dot(here, depths) < sample.Depth) {
                sample = {glm::dot(here, depths), triangle};
            }
        }
    }
}

} // namespace Engine
