/*
 * Builds a hull from a fixed table of cross-sections, scaled by half the record's `ModelBounds`.
 * `LoftHull` makes a closed mesh between each two neighbouring stations and one for each nacelle,
 * and keeps them as wreck pieces. The whole hull is then joined from those same pieces, so the
 * ship and its wreck match, and the collider is measured on the joined mesh.
 */
#include "ships/models/HullLoft.h"

#include "data/records/ShipData.h"
#include "engine/render/MeshBuilder.h"

namespace Quorvex {
namespace {

using Engine::Color;
using Engine::MeshBuilder;

/// A cross-section, in shares of the hull's half extents, and the finish of the stretch that follows it.
struct Station {
    float Z;
    float Width;
    float Height;
    Engine::Finish Finish;
};

constexpr Engine::Finish Plating{.Paint = Color::Hex(0x8793A8), .Seams = true};
constexpr Engine::Finish Machinery{.Paint = Color::Hex(0x4A5468), .Seams = true};
constexpr Engine::Finish Band{.Side = 1};
constexpr float NacelleOffset = 0.75f;
constexpr float NacelleRadius = 0.22f;

// Runs from the stern at -1 to the bow at 1, and must stay in that order. A finish covers the
// stretch up to the next station: the band fills z 0.2 to 0.28, and the last finish is not read.
constexpr std::array Stations{Station{-1.0f, 0.35f, 0.45f, Machinery}, Station{-0.75f, 0.6f, 0.7f, Plating},
                              Station{-0.3f, 0.62f, 0.7f, Plating},    Station{0.2f, 0.5f, 0.62f, Band},
                              Station{0.28f, 0.48f, 0.6f, Plating},    Station{0.65f, 0.32f, 0.45f, Plating},
                              Station{1.0f, 0.05f, 0.1f, Plating}};

// The corners go round the section in one order for every station, so that equal indices join up
// in the loft. With a width of 0.5 and a half extent of 10, the sides lie at x = ±5 and the flat
// top spans -3 to 3.
std::array<Vector3, 8> Section(const Station& station, Vector3 half) {
    constexpr float Flat = 0.6f;
    std::array<Vector3, 8> corners{Vector3{-Flat, 1, 1}, {Flat, 1, 1},   {1, Flat / 2, 1},   {1, -Flat / 2, 1},
                                   {Flat, -1, 1},        {-Flat, -1, 1}, {-1, -Flat / 2, 1}, {-1, Flat / 2, 1}};
    for (Vector3& corner : corners) {
        corner *= half * Vector3(station.Width, station.Height, station.Z);
    }
    return corners;
}

Engine::MeshPtr Stretch(const Station& from, const Station& to, Vector3 half) {
    auto front = Section(to, half);
    MeshBuilder builder;
    builder.Use(from.Finish).Loft(Section(from, half), front);
    // Turned round only after the loft, which needs matching corners. The two end caps face
    // opposite ways, so one of them has to list its corners backwards.
    std::ranges::reverse(front);
    return builder.Use(Machinery).Polygon(Section(from, half)).Polygon(front).Build();
}

} // namespace

HullShape LoftHull(const ShipData& hull) {
    const Vector3 half = hull.ModelBounds / 2.0f;
    HullShape shape;
    for (std::size_t i = 1; i < Stations.size(); ++i) {
        shape.WreckPieces.push_back(Stretch(Stations[i - 1], Stations[i], half));
    }
    // The outer edge lies at 0.75 + 0.22 = 0.97 of the half width, so the nacelles stay within the
    // bounds.
    const float radius = NacelleRadius * half.x;
    for (const float side : {-1.0f, 1.0f}) {
        const Vector3 nozzle{side * NacelleOffset * half.x, 0, -half.z};
        const Vector3 tip{nozzle.x, 0, 0};
        shape.WreckPieces.push_back(MeshBuilder().Use(Machinery).Cylinder(nozzle, tip, radius, radius / 2).Build());
        shape.DriveMounts.push_back({nozzle, 1.5f * radius});
    }

    MeshBuilder whole;
    for (const Engine::MeshPtr& piece : shape.WreckPieces) {
        whole.Append(*piece);
    }
    shape.Mesh = shape.OutlineMesh = whole.Build();
    shape.Trails = shape.DriveMounts;
    shape.DrivePoint = {{0, 0, -half.z}, hull.ModelBounds.x};
    shape.Collider = shape.Mesh->GetBounds();
    return shape;
}

} // namespace Quorvex
