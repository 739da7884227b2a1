/*
 * Builds the meshes of a ship from its recipe: the outline, the coarser levels, the full hull and
 * the pieces of its wreck. `BuildHull` makes the coarse outline first, because the shading, the
 * collider and the mounts are worked out from it. One fine plating then collects the parts in
 * turn, and each `Take` empties it for the next. The shaded mesh of each span is kept, so that the
 * wreck is put together from the same parts as the hull. `DeckHeight` reads the finished outline.
 */
#include "ships/hulls/HullBuilder.h"

#include "data/records/ShipData.h"
#include "engine/render/MeshRaster.h"
#include "ships/hulls/HullLoft.h"

namespace Quorvex {
namespace {

using Engine::MeshPtr;
using Engine::Vector3;
using Engine::Vertex;

// Radii, as shares of the slot overlay's size.
constexpr float WeaponSocket = 0.31f;
constexpr float OtherSocket = 0.22f;
/// The shares of the picture's height below which a hull loses its details, and then its chamfers.
constexpr float CoarseShare = 0.12f;
constexpr float FarShare = 0.025f;
/// Of its nozzle's radius.
constexpr float FlameWidth = 1.7f;

/// The part of a loft that stays in one piece when the hull breaks.
struct Span {
    // Points into the lofts of `BuildHull`, which have to outlive the span.
    const HullLoft* Loft;
    std::size_t Index;
    Vector3 Middle;
    MeshPtr Mesh;
};

std::vector<HullPlating::Socket> SocketsOf(const ShipData& hull) {
    std::vector<HullPlating::Socket> sockets;
    for (const auto& slot : hull.Fields) {
        // With a `UIFieldSize` of 2, a weapon's socket gets a radius of 0.62 and another one 0.44.
        const float share = slot.FieldTypes == FieldType::Weapon ? WeaponSocket : OtherSocket;
        sockets.push_back({slot.LocalPosition, hull.UIFieldSize * share});
    }
    return sockets;
}

std::vector<HullNozzle> WithMirrorImages(const std::vector<HullNozzle>& nozzles) {
    std::vector<HullNozzle> all;
    for (const HullNozzle& nozzle : nozzles) {
        all.push_back(nozzle);
        // A nozzle on the centre line would only be doubled. Nozzles at x 0 and 2 become 0, 2 and
        // -2; `AddMounts` relies on an image coming right after its original.
        if (nozzle.Position.x != 0) {
            all.push_back({nozzle.Position * Vector3(-1, 1, 1), nozzle.Radius});
        }
    }
    return all;
}

void Darken(Vertex& vertex, float brightness) {
    vertex.Paint = glm::u8vec4(Vector3(vertex.Paint) * brightness, vertex.Paint.a);
}

/// Darkens the paint in corners and under overhangs, where less of the sky is seen.
class Shade {
public:
    explicit Shade(const Engine::Mesh& hull) {
        constexpr int Directions = 16;
        constexpr int Resolution = 96;
        constexpr float GoldenAngle = 137.5f;
        for (int i = 0; i < Directions; ++i) {
            // Equal steps in height, from -0.9375 to 0.9375, share the sphere out evenly, and the
            // golden angle keeps successive views from lining up.
            const float height = (2 * static_cast<float>(i) + 1) / Directions - 1;
            const float pitch = std::asin(height) * Engine::RadiansToDegrees;
            _views.emplace_back(hull, Engine::FromEuler(pitch, GoldenAngle * static_cast<float>(i), 0),
                                Engine::Vector2Int(Resolution));
        }
    }

    MeshPtr Over(const Engine::Mesh& mesh) const {
        constexpr float Darkest = 0.5f;
        std::vector<Vertex> vertices = mesh.Vertices();
        for (Vertex& vertex : vertices) {
            // Shining paint gives its own light, so corners do not darken it.
            const bool shines = vertex.Channels.x > 0 || vertex.Channels.y > 0;
            if (!shines) {
                Darken(vertex, Engine::Lerp(Darkest, 1.0f, Openness(vertex)));
            }
        }
        return std::make_shared<const Engine::Mesh>(std::move(vertices), mesh.Indices());
    }

private:
    float Openness(const Vertex& vertex) const {
        constexpr float ClearanceInPixels = 1.2f;
        float open = 0;
        float all = 0;
        for (const Engine::MeshRaster& view : _views) {
            // A view counts by how squarely the surface faces it, and one from behind not at all.
            const float weight = glm::dot(vertex.Normal, view.ToViewer());
            if (weight > 0) {
                all += weight;
                // The point is lifted a little over a pixel off the surface, or the surface would
                // hide itself.
                open += view.Hides(vertex.Position + vertex.Normal * view.PixelSize() * ClearanceInPixels) ? 0 : weight;
            }
        }
        // If views of weight 0.9 and 0.3 face the vertex and the second is blocked, it is 0.75
        // open, and `Over` keeps 0.875 of its brightness. With no view in front it counts as open,
        // which avoids dividing by zero.
        return all > 0 ? open / all : 1;
    }

    std::vector<Engine::MeshRaster> _views;
};

// The plating is a copy, so both coarse hulls can start from the same empty one. Small lofts are
// left out.
MeshPtr BuildCoarse(const std::vector<HullLoft>& lofts, const std::vector<HullNozzle>& nozzles, HullPlating plating) {
    for (const HullLoft& loft : lofts) {
        for (std::size_t span = 0; span < loft.SpanCount() && !loft.IsSmall(); ++span) {
            loft.Cover(span, plating);
        }
    }
    for (const HullNozzle& nozzle : nozzles) {
        plating.AddNozzle(nozzle);
    }
    return plating.Take();
}

/// Each profile keeps its top, and runs from there straight to its full width near the keel.
HullStyle WithoutChamfers(HullStyle style) {
    for (auto& [name, half] : style.Profiles) {
        half = {half.front(), {1, -0.6f}};
    }
    return style;
}

std::size_t Nearest(const std::vector<Vector3>& points, Vector3 place) {
    const auto distance = [place](Vector3 point) { return glm::distance(point, place); };
    // There must be at least one point. Of equally near ones the first wins, so a span always
    // falls to the same piece.
    return static_cast<std::size_t>(std::ranges::min_element(points, {}, distance) - points.begin());
}

/// The middles of some spans, as far from each other as can be.
std::vector<Vector3> SpreadOver(const std::vector<Span>& spans, int count) {
    std::vector<Vector3> points{spans.front().Middle};
    while (std::ssize(points) < std::min<std::ptrdiff_t>(count, std::ssize(spans))) {
        // Each round adds the span farthest from its nearest chosen point. Middles at 0, 1, 2, 3
        // and 4 with a count of 3 give 0, then 4, then 2. The count is capped at the number of
        // spans, and there must be at least one.
        const auto gap = [&](const Span& span) {
            return glm::distance(points[Nearest(points, span.Middle)], span.Middle);
        };
        points.push_back(std::ranges::max_element(spans, {}, gap)->Middle);
    }
    return points;
}

MeshPtr WithLightsOut(const Engine::Mesh& mesh) {
    constexpr float Unlit = 0.3f;
    std::vector<Vertex> vertices = mesh.Vertices();
    for (Vertex& vertex : vertices) {
        // Clears the light and tests its old value in one step, so that only what was lit is
        // darkened.
        if (std::exchange(vertex.Channels.y, 0) > 0) {
            Darken(vertex, Unlit);
        }
    }
    return std::make_shared<const Engine::Mesh>(std::move(vertices), mesh.Indices());
}

// The plating has to come in empty, or its contents would end up in the first piece.
std::vector<MeshPtr> BuildWreck(const std::vector<Span>& spans, int count, HullPlating& plating) {
    const std::vector<Vector3> cores = SpreadOver(spans, count);
    std::vector<Engine::MeshBuilder> builders(cores.size());
    for (const Span& span : spans) {
        const std::size_t piece = Nearest(cores, span.Middle);
        // Before the first span, the index wraps round to beyond the last.
        for (const std::size_t neighbour : {span.Index - 1, span.Index + 1}) {
            // Only where the neighbour belongs to another piece is there a break to cover. With
            // cores at 0, 4 and 2, the spans at 0 to 4 form the pieces 0-1, 2 and 3-4, and both
            // sides of each break get a torn end.
            if (neighbour < span.Loft->SpanCount() && Nearest(cores, span.Loft->SpanMiddle(neighbour)) != piece) {
                span.Loft->Tear(span.Index, neighbour, plating);
            }
        }
        builders[piece].Append(*WithLightsOut(*span.Mesh)).Append(*plating.Take());
    }
    std::vector<MeshPtr> pieces;
    for (const Engine::MeshBuilder& builder : builders) {
        pieces.push_back(builder.Build());
    }
    return pieces;
}

void AddMounts(HullShape& shape, const std::vector<HullNozzle>& nozzles) {
    for (const HullNozzle& nozzle : nozzles) {
        shape.DriveMounts.push_back({nozzle.Position, nozzle.Radius * FlameWidth});
    }
    // There must be a nozzle. The trails belong to the first one and, if it is off the centre
    // line, to its image just behind it.
    const std::size_t trails = nozzles.front().Position.x == 0 ? 1 : 2;
    shape.Trails.assign(shape.DriveMounts.begin(), shape.DriveMounts.begin() + static_cast<std::ptrdiff_t>(trails));
    // The middle of the stern, scaled by the hull's width; the collider must be set by now.
    shape.DrivePoint = {{0, 0, shape.Collider.Min.z}, shape.Collider.Size().x};
}

} // namespace

HullShape BuildHull(const HullRecipe& recipe, const HullStyle& style, const ShipData& hull) {
    const std::vector<HullLoft> lofts = HullLoft::AllOf(recipe, style);
    const std::vector<HullPlating::Socket> sockets = SocketsOf(hull);
    const std::vector<HullNozzle> nozzles = WithMirrorImages(recipe.Nozzles);

    HullShape shape;
    const HullPlating bare(recipe, style, HullPlating::Level::Coarse);
    shape.OutlineMesh = BuildCoarse(lofts, nozzles, bare);
    const HullStyle boxy = WithoutChamfers(style);
    const Shade shade(*shape.OutlineMesh);
    shape.DetailLevels = {{CoarseShare, shade.Over(*shape.OutlineMesh)},
                          {FarShare, BuildCoarse(HullLoft::AllOf(recipe, boxy), nozzles, bare)}};
    shape.Collider = shape.OutlineMesh->GetBounds();
    AddMounts(shape, nozzles);

    HullPlating plating(recipe, style, HullPlating::Level::Fine, sockets);
    Engine::MeshBuilder whole;
    std::vector<Span> spans;
    for (const HullLoft& loft : lofts) {
        for (std::size_t span = 0; span < loft.SpanCount(); ++span) {
            loft.Cover(span, plating);
            spans.push_back({&loft, span, loft.SpanMiddle(span), shade.Over(*plating.Take())});
            whole.Append(*spans.back().Mesh);
        }
    }
    // These come after the last span, so they join the whole hull unshaded and are in no piece of
    // the wreck.
    std::ranges::for_each(nozzles, [&](const HullNozzle& nozzle) { plating.AddNozzle(nozzle); });
    std::ranges::for_each(sockets, [&](const HullPlating::Socket& socket) { plating.AddSocket(socket); });
    shape.Mesh = whole.Append(*plating.Take()).Build();
    shape.WreckPieces = BuildWreck(spans, recipe.WreckPieces, plating);
    return shape;
}

std::optional<float> DeckHeight(const HullShape& shape, Vector3 place) {
    // Lets a place on the edge between two triangles count for both.
    constexpr float Slack = -1e-7f;
    const auto& vertices = shape.OutlineMesh->Vertices();
    const auto& indices = shape.OutlineMesh->Indices();
    std::optional<float> highest;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vector3 a = vertices[indices[i]].Position;
        const Vector3 b = vertices[indices[i + 1]].Position;
        const Vector3 c = vertices[indices[i + 2]].Position;
        // Seen from above, these are twice the areas between the place and each edge, so its own
        // height has no effect. Weights of 2, 1 and 1 with corners at heights 4, 0 and 8 give (8 +
        // 0 + 8) / 4 = 4. A triangle wound the other way gives negative weights and is passed
        // over.
        const Vector3 weights(glm::cross(b - place, c - place).y, glm::cross(c - place, a - place).y,
                              glm::cross(a - place, b - place).y);
        const float area = weights.x + weights.y + weights.z;
        // The area must be above zero as well, which leaves out upright triangles and keeps the
        // division below valid.
        if (area > -Slack && glm::all(glm::greaterThanEqual(weights, Vector3(Slack)))) {
            const float height = glm::dot(weights, Vector3(a.y, b.y, c.y)) / area;
            highest = std::max(height, highest.value_or(height));
        }
    }
    // Empty if the place is beside the hull.
    return highest;
}

} // namespace Quorvex
