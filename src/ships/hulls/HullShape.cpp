/*
 * Builds everything the game needs of one hull: a coarse mesh, the detailed one, the collider and
 * the pieces of its wreck. The coarse mesh comes first, because Shade renders it from many sides
 * to find how open each point is, and that darkens both meshes. The detailed hull is then plated
 * span by span, and each span's mesh is kept, so that BuildWreck can sort the spans into pieces
 * and close the breaks. One fine HullPlating serves all these steps in a fixed order, which keeps
 * its random details the same on each build.
 */
#include "ships/hulls/HullShape.h"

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
/// How bright a wreck's paint is.
constexpr float Scorch = 0.6f;

/// The part of a loft that stays in one piece when the hull breaks.
struct Span {
    const HullLoft* Loft;
    std::size_t Index;
    Vector3 Middle;
    MeshPtr Mesh;
};

std::vector<HullPlating::Socket> SocketsOf(const ShipData& hull) {
    std::vector<HullPlating::Socket> sockets;
    for (const auto& slot : hull.Fields) {
        const float share = slot.FieldTypes == FieldType::Weapon ? WeaponSocket : OtherSocket;
        sockets.push_back({slot.LocalPosition, hull.UIFieldSize * share});
    }
    return sockets;
}

std::vector<HullNozzle> WithMirrorImages(const std::vector<HullNozzle>& nozzles) {
    std::vector<HullNozzle> all;
    for (const HullNozzle& nozzle : nozzles) {
        all.push_back(nozzle);
        // The image follows its original, so the recipe's first nozzle stays first in the list.
        if (nozzle.Position.x != 0) {
            all.push_back({nozzle.Position * Vector3(-1, 1, 1), nozzle.Radius});
        }
    }
    return all;
}

// The brightness must lie between 0 and 1, as the result goes back into bytes: 200 at 0.6 becomes
// 120. Alpha is left alone.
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
            // Equal steps in height, from -0.9375 to 0.9375, cover equal areas of a sphere.
            // Turning by the golden angle at each step keeps the directions from lining up.
            const float height = (2 * static_cast<float>(i) + 1) / Directions - 1;
            const float pitch = std::asin(height) * Engine::RadiansToDegrees;
            _views.emplace_back(hull, Engine::FromEuler(pitch, GoldenAngle * static_cast<float>(i), 0),
                                Engine::Vector2Int(Resolution));
        }
    }

    MeshPtr Over(const Engine::Mesh& mesh) const {
        constexpr float Darkest = 0.42f;
        std::vector<Vertex> vertices = mesh.Vertices();
        for (Vertex& vertex : vertices) {
            // Light that a vertex gives off itself does not depend on the sky, so such vertices
            // keep their full paint.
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
            // Views the surface faces head-on count most, and those behind it not at all. If a
            // view of weight 0.8 sees the point and one of 0.4 does not, the openness is 0.8 /
            // 1.2, or 0.67, and Over scales the paint by about 0.81.
            const float weight = glm::dot(vertex.Normal, view.ToViewer());
            if (weight > 0) {
                all += weight;
                // The point is lifted off the surface by a little more than a pixel, or the hull's
                // own face would hide it at the raster's resolution.
                open += view.Hides(vertex.Position + vertex.Normal * view.PixelSize() * ClearanceInPixels) ? 0 : weight;
            }
        }
        return all > 0 ? open / all : 1;
    }

    std::vector<Engine::MeshRaster> _views;
};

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

// The points must not be empty. Of two equally near, the first wins, so a span is given the same
// piece each time it is asked about.
std::size_t Nearest(const std::vector<Vector3>& points, Vector3 place) {
    const auto distance = [place](Vector3 point) { return glm::distance(point, place); };
    return static_cast<std::size_t>(std::ranges::min_element(points, {}, distance) - points.begin());
}

/// The middles of some spans, as far from each other as can be.
std::vector<Vector3> SpreadOver(const std::vector<Span>& spans, int count) {
    std::vector<Vector3> points{spans.front().Middle};
    while (std::ssize(points) < std::min<std::ptrdiff_t>(count, std::ssize(spans))) {
        // Each round adds the span farthest from its nearest chosen point. With middles at z = 4,
        // 1, -1 and -5 and a count of 3, it starts at 4, adds -5 (gap 9) and then -1 (gap 4,
        // against 3 for the span at 1).
        const auto gap = [&](const Span& span) { return glm::distance(points[Nearest(points, span.Middle)], span.Middle); };
        points.push_back(std::ranges::max_element(spans, {}, gap)->Middle);
    }
    return points;
}

MeshPtr Scorched(const Engine::Mesh& mesh) {
    std::vector<Vertex> vertices = mesh.Vertices();
    for (Vertex& vertex : vertices) {
        const bool wasLit = vertex.Channels.y > 0;
        // Lit paint would look too bright once its light is out, so it drops to 0.216 instead of
        // 0.6.
        Darken(vertex, wasLit ? Scorch * Scorch * Scorch : Scorch);
        vertex.Channels.y = 0;
    }
    return std::make_shared<const Engine::Mesh>(std::move(vertices), mesh.Indices());
}

std::vector<HullShape::WreckPiece> BuildWreck(const std::vector<Span>& spans, int count, HullPlating& plating) {
    const std::vector<Vector3> cores = SpreadOver(spans, count);
    std::vector<Engine::MeshBuilder> builders(cores.size());
    for (const Span& span : spans) {
        const std::size_t piece = Nearest(cores, span.Middle);
        // Before the first span, the index wraps round to beyond the last.
        for (const std::size_t neighbour : {span.Index - 1, span.Index + 1}) {
            // Both spans at a break come through here in their own turn, so each piece gets its
            // own torn end.
            if (neighbour < span.Loft->SpanCount() && Nearest(cores, span.Loft->SpanMiddle(neighbour)) != piece) {
                span.Loft->Tear(span.Index, neighbour, plating);
            }
        }
        // The torn faces are appended without scorching, so their embers go on glowing. Take must
        // return nothing but this span's tears, so the plating has to be empty when BuildWreck
        // starts.
        builders[piece].Append(*Scorched(*span.Mesh)).Append(*plating.Take());
    }
    std::vector<HullShape::WreckPiece> pieces;
    for (const Engine::MeshBuilder& builder : builders) {
        const MeshPtr inPlace = builder.Build();
        const Vector3 centre = inPlace->GetBounds().Center();
        // The mesh is moved so that its centre is the origin, about which the piece can turn; the
        // stored centre puts it back in its place.
        pieces.push_back({Engine::MeshBuilder().Place(-centre).Append(*inPlace).Build(), centre});
    }
    return pieces;
}

} // namespace

HullShape HullShape::Build(const HullRecipe& recipe, const HullStyle& style, const ShipData& hull) {
    const std::vector<HullLoft> lofts = HullLoft::AllOf(recipe, style);
    const std::vector<HullPlating::Socket> sockets = SocketsOf(hull);

    HullShape shape;
    shape.Nozzles = WithMirrorImages(recipe.Nozzles);
    const MeshPtr coarse = BuildCoarse(lofts, shape.Nozzles, {recipe, style, HullPlating::Level::Coarse});
    const Shade shade(*coarse);
    shape.CoarseMesh = shade.Over(*coarse);
    shape.Collider = coarse->GetBounds();
    shape.DrivePoint = {0, 0, shape.Collider.Min.z};

    HullPlating plating(recipe, style, HullPlating::Level::Fine, sockets);
    Engine::MeshBuilder whole;
    std::vector<Span> spans;
    for (const HullLoft& loft : lofts) {
        for (std::size_t span = 0; span < loft.SpanCount(); ++span) {
            loft.Cover(span, plating);
            // The span keeps a pointer into `lofts`, which must not change from here until the
            // wreck is built. Taking the mesh after each Cover keeps the spans apart.
            spans.push_back({&loft, span, loft.SpanMiddle(span), shade.Over(*plating.Take())});
            whole.Append(*spans.back().Mesh);
        }
    }
    std::ranges::for_each(shape.Nozzles, [&](const HullNozzle& nozzle) { plating.AddNozzle(nozzle); });
    std::ranges::for_each(sockets, [&](const HullPlating::Socket& socket) { plating.AddSocket(socket); });
    // Nozzles and sockets belong to no span, so they are added unshaded and are missing from the
    // wreck.
    shape.Mesh = whole.Append(*plating.Take()).Build();
    shape.Wreck = BuildWreck(spans, recipe.WreckPieces, plating);
    return shape;
}

std::optional<float> HullShape::DeckHeight(Vector3 place) const {
    // Lets a place on the edge between two triangles count for both.
    constexpr float Slack = -1e-7f;
    const auto& vertices = CoarseMesh->Vertices();
    const auto& indices = CoarseMesh->Indices();
    std::optional<float> highest;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vector3 a = vertices[indices[i]].Position;
        const Vector3 b = vertices[indices[i + 1]].Position;
        const Vector3 c = vertices[indices[i + 2]].Position;
        // The y of these cross products uses only x and z, so the height of `place` has no effect.
        // Each is twice the area, seen from above, of the triangle that `place` forms with two
        // corners.
        const Vector3 weights(glm::cross(b - place, c - place).y, glm::cross(c - place, a - place).y,
                              glm::cross(a - place, b - place).y);
        const float area = weights.x + weights.y + weights.z;
        // A triangle that faces down or stands upright has no positive area from above, which
        // rules it out and keeps the division valid.
        if (area > -Slack && glm::all(glm::greaterThanEqual(weights, Vector3(Slack)))) {
            // Weights of 0.5, 0.25 and 0.25 on corners at heights 0, 0 and 3 give 0.75.
            const float height = glm::dot(weights, Vector3(a.y, b.y, c.y)) / area;
            highest = std::max(height, highest.value_or(height));
        }
    }
    return highest;
}

} // namespace Quorvex
