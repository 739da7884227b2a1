/*
 * Groups a mesh's vertices by position, sums the normals of each group, and gives every vertex in
 * the group one normal made from that sum. Both components run this same pass and differ only in
 * the function that turns a group into its normal.
 */
#include "tools/authoring/components/NormalSmoothing.h"

#include "engine/render/MeshRenderer.h"

namespace Quorvex::Authoring {

namespace {

using Engine::Vector3;

/// The vertices at one place.
struct Group {
    Vector3 NormalSum{0.0f};
    int Size = 0;
};

std::array<float, 3> PlaceOf(const Engine::Vertex& vertex) {
    return {vertex.Position.x, vertex.Position.y, vertex.Position.z};
}

void ReplaceNormals(const Engine::Object& object, Vector3 (*normalOf)(const Group&)) {
    Engine::MeshPtr& mesh = object.Get<Engine::MeshRenderer>()->Mesh;
    std::vector<Engine::Vertex> vertices = mesh->Vertices();
    // Coordinates are compared exactly, so vertices that are a rounding error apart stay in
    // separate groups.
    std::map<std::array<float, 3>, Group> groups;
    for (const Engine::Vertex& vertex : vertices) {
        Group& group = groups[PlaceOf(vertex)];
        group.NormalSum += vertex.Normal;
        ++group.Size;
    }
    for (Engine::Vertex& vertex : vertices) {
        vertex.Normal = normalOf(groups.at(PlaceOf(vertex)));
    }
    // The new mesh goes into this renderer alone, so other objects that share the old one keep
    // their normals.
    mesh = std::make_shared<const Engine::Mesh>(std::move(vertices), mesh->Indices());
}

} // namespace

void SmoothNormals::OnStart() {
    ReplaceNormals(GetObject(), [](const Group& group) { return group.NormalSum / static_cast<float>(group.Size); });
}

void MeshNormalRecalculator::OnStart() {
    ReplaceNormals(GetObject(), [](const Group& group) {
        // Dividing by a length near zero would blow up rounding noise, or give NaN for a sum of
        // exactly zero.
        constexpr float Shortest = 0.00001f;
        const float length = glm::length(group.NormalSum);
        return length < Shortest ? Vector3(0.0f) : group.NormalSum / length;
    });
}

} // namespace Quorvex::Authoring
