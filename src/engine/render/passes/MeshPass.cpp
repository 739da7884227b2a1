/*
 * Draws the meshes that a view sees, joining equal ones into instanced draws. `Gather` turns each
 * visible placement into an item and its instance data, sorts the items and uploads the instances
 * in the same order. `Draw` finds the items of one stage by binary search, cuts them into runs
 * that can share a draw and sets up the material once for each run. `Gather` therefore has to come
 * before `Has` and `Draw`, and the meshes and materials must outlive those calls, since items only
 * point to them.
 */
#include "engine/render/passes/MeshPass.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/View.h"
#include "engine/render/gl/Surface.h"

namespace Engine {
namespace {

using Shader = Material::Shader;
using Stage = MeshPass::Stage;

/// In the order of `Material::Shader`.
constexpr std::array ShaderNames{"lit",        "unlit",  "outline",    "hologram", "shield",
                                 "refraction", "planet", "atmosphere", "rings",    "sun"};
constexpr int PlanetMapSide = 512;
/// What spans less of the picture's height than this is about a pixel large, and left out.
constexpr float SmallestShare = 0.0015f;

struct GpuVertex {
    Vertex Plain;
    /// The mean of the normals that meet here, along which an outline grows without tearing.
    glm::i8vec4 SmoothNormal;
};

// Offsets taken in `Vertex` also hold in `GpuVertex` because `Plain` is its first member. These
// fill the locations 0 to 6, and `DrawRun` puts the instance data from 7 on.
constexpr std::array<Gl::Attribute, 7> VertexLayout{{
    {Gl::Attribute::Float, 3, offsetof(Vertex, Position)},
    {Gl::Attribute::Float, 3, offsetof(Vertex, Normal)},
    {Gl::Attribute::Float, 2, offsetof(Vertex, Uv)},
    {Gl::Attribute::UnitByte, 4, offsetof(Vertex, Paint)},
    {Gl::Attribute::UnitByte, 4, offsetof(Vertex, Channels)},
    {Gl::Attribute::UnitByte, 4, offsetof(Vertex, Edges)},
    {Gl::Attribute::SignedUnitByte, 4, offsetof(GpuVertex, SmoothNormal)},
}};

// Adds up the normals of all vertices that fall into the same cell of a fine grid, then gives each
// vertex the direction of its cell's sum. Corners with normals (1, 0, 0) and (0, 1, 0) at one
// place both get about (0.71, 0.71, 0). The lower limit on the size keeps the division valid for a
// mesh without extent.
std::vector<GpuVertex> WithSmoothNormals(const Mesh& mesh) {
    constexpr float CellsAcross = 4096;
    const float cell = std::max(glm::length(mesh.GetBounds().Size()), 1e-6f) / CellsAcross;
    const auto cellOf = [&](const Vertex& vertex) {
        const glm::u64vec3 place((vertex.Position - mesh.GetBounds().Min) / cell + 0.5f);
        // No side is longer than the diagonal, so within the bounds a coordinate is at most 4096
        // and fits its 16 bits. The three parts can't overlap, and different cells get different
        // keys.
        return place.x << 32U | place.y << 16U | place.z;
    };
    std::unordered_map<std::uint64_t, Vector3> sums;
    for (const Vertex& vertex : mesh.Vertices()) {
        sums[cellOf(vertex)] += vertex.Normal;
    }
    std::vector<GpuVertex> vertices;
    vertices.reserve(mesh.Vertices().size());
    for (const Vertex& vertex : mesh.Vertices()) {
        const Vector3 mean = Normalized(sums[cellOf(vertex)]);
        // A mean of zero has no direction, so the vertex then keeps its own normal. The factor 127
        // fills the signed byte that the layout reads back as -1 to 1.
        vertices.push_back({vertex, Vector4((mean == Vector3() ? vertex.Normal : mean) * 127.0f, 0)});
    }
    return vertices;
}

// For any other shader the flag stays off, so a dissolve value neither picks the other program nor
// splits a run.
bool CanDissolve(Shader shader) {
    return shader == Shader::Lit || shader == Shader::Unlit || shader == Shader::Shield;
}

/// Solids are grouped by shader, the dear ones last, so that they are hidden before they are shaded. Of the see-through
/// things, outlines and shields need no order, so they are grouped too; the rest go from back to front.
float RankOf(Stage stage, Shader shader, float depth) {
    constexpr float Last = std::numeric_limits<float>::max();
    if (stage == Stage::Solid) {
        // The order of `Material::Shader` thus decides which solids are drawn first.
        return static_cast<float>(shader);
    }
    if (stage == Stage::SeeThrough && (shader == Shader::Outline || shader == Shader::Shield)) {
        return shader == Shader::Outline ? -Last : Last;
    }
    // The sort is ascending, so depths of 10 and 3 become -10 and -3 and the farther thing is
    // drawn first.
    return -depth;
}

// An outline shows only its back faces, so the side turned to the viewer doesn't cover the object
// inside. A hologram blends and still writes depth, which hides whatever is drawn behind it later.
Gl::State StateOf(const Material& material) {
    const Shader shader = material.GetShader();
    const bool solid = material.GetQueue() == Material::Queue::Solid;
    const bool twoSided = shader == Shader::Rings || (shader == Shader::Unlit && !solid);
    const Gl::State::Faces oneSide = shader == Shader::Outline ? Gl::State::Back : Gl::State::Front;
    return {.Blend = !solid,
            .DepthTest = true,
            .DepthWrite = solid || shader == Shader::Hologram,
            .Shown = twoSided ? Gl::State::Both : oneSide};
}

} // namespace

// The cache builds this once for each mesh identity, which is why the smoothing can be done here
// and the buffers are static.
MeshPass::MeshCopy::MeshCopy(const Mesh& mesh)
    : Geometry(VertexLayout, sizeof(GpuVertex), Gl::Geometry::Usage::Static) {
    Geometry.SetVertices(WithSmoothNormals(mesh));
    Geometry.SetIndices(mesh.Indices());
}

// Materials are compared by key, and a run is drawn with the first item's material, so equal keys
// have to mean equal parameters and textures. Tint and placement may differ, as they travel with
// each instance.
bool MeshPass::Item::BatchesWith(const Item& other) const {
    return When == other.When && Mesh == other.Mesh && Material->Key() == other.Material->Key() &&
           Dissolving == other.Dissolving;
}

MeshPass::MeshPass(Gl::Device& device) : _device(device), _planetPainter(Gl::CubeMap::Painter("planet-bake")) {
    for (const char* name : ShaderNames) {
        // Puts the plain and the dissolving program of a shader side by side, as `UseMaterial`
        // expects: shield, number 4, has them at 8 and 9.
        for (const char* define : {"", "DISSOLVE"}) {
            _programs.emplace_back(name, define, std::vector{"uParameters"});
        }
    }
}

void MeshPass::Gather(const View& view) {
    _meshes.DropOrphans();
    _planets.DropOrphans();
    _items.clear();
    _instances.clear();
    for (const MeshRenderer* renderer : MeshRenderer::All()) {
        if (!renderer->Mesh || !renderer->Material || renderer->Values.Disolve >= 1 ||
            !view.Sees(renderer->GetObject().GetLayer())) {
            continue;
        }
        const Matrix4& placement = renderer->GetTransform().LocalToWorld();
        // A renderer with instances is drawn only at those, each placed relative to the renderer,
        // and not at its own place as well.
        if (renderer->Instances.empty()) {
            Add(view, *renderer, placement, renderer->Values.Tint);
        }
        for (const MeshRenderer::Instance& instance : renderer->Instances) {
            Add(view, *renderer, placement * instance.Placement, renderer->Values.Tint * instance.Tint);
        }
    }
    std::ranges::sort(_items, {}, [](const Item& item) {
        // The stage leads because `Has` and `Draw` search by it. Key, dissolving and mesh bring
        // together what can share a draw, but only among equal ranks, so the back-to-front order
        // wins over batching. Depth comes last and puts nearer items first within a run, where
        // they hide the others early.
        return std::tuple(item.When, item.Rank, item.Material->Key(), item.Dissolving, item.Mesh, item.Depth);
    });
    _sortedInstances.clear();
    for (const Item& item : _items) {
        // After this the instance of item i is at place i, so a run of items is also an unbroken
        // range of the buffer.
        _sortedInstances.push_back(_instances[item.InstanceIndex]);
    }
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_sortedInstances.size() * sizeof(Instance)),
                 _sortedInstances.data(), GL_STREAM_DRAW);
}

void MeshPass::Add(const View& view, const MeshRenderer& renderer, const Matrix4& placement, Color tint) {
    const RenderSettings& settings = RenderSettings::Get();
    const Bounds bounds = renderer.Mesh->GetBounds().Transformed(placement);
    const Vector3 centre = bounds.Center();
    const float radius = glm::length(bounds.Extents());
    if (!view.Sees(centre, radius)) {
        return;
    }
    // Measured before it is turned, so that a turning object keeps its detail level.
    const float span = glm::length(glm::mat3(placement) * renderer.Mesh->GetBounds().Size());
    // Something 0.01 across, where the view is 10 high, has a share of 0.001 and is left out. The
    // detail bias is applied after that test, so it changes the detail level but never what counts
    // as too small.
    const float share = span / view.HeightAt(centre);
    const Mesh* mesh = share > SmallestShare ? renderer.MeshAt(share * settings.DetailBias) : nullptr;
    const Material& material = *renderer.Material;
    const Shader shader = material.GetShader();
    const MaterialValues& values = renderer.Values;
    tint.A *= values.Alpha;
    // Alpha hides only what blends; a solid is drawn even at alpha 0.
    const bool fadedOut = tint.A <= 0 && material.GetQueue() != Material::Queue::Solid;
    if (!mesh || mesh->Indices().empty() || fadedOut || (shader == Shader::Refraction && !settings.ScreenCopy)) {
        return;
    }

    const bool afterCopy =
        shader == Shader::Refraction || (settings.AfterScreenCopy & MaskOf(renderer.GetObject().GetLayer())) != 0;
    // The cast needs the values of `Material::Queue` to match the first stages. A layer chosen for
    // after the screen copy moves there whatever its queue, solids included.
    const Stage stage = afterCopy ? Stage::AfterScreenCopy : static_cast<Stage>(material.GetQueue());
    const float depth = view.Depth(centre);
    // The index is read before the instance is added, so it names the one pushed just below.
    _items.push_back({stage, RankOf(stage, shader, depth), depth, values.Disolve > 0 && CanDissolve(shader), &material,
                      mesh, static_cast<std::uint32_t>(_instances.size())});
    // The last row of a placement without perspective is (0, 0, 0, 1), so three rows suffice.
    // Transposing makes them reachable as columns.
    const Matrix4 rows = glm::transpose(placement);
    // The dissolve amount travels as the side colour's alpha, and one slot holds the hit point for
    // shields and the light source for all others.
    _instances.push_back({{rows[0], rows[1], rows[2]},
                          ToVector(tint),
                          ToVector(values.SideColor.WithAlpha(values.Disolve)),
                          {shader == Shader::Shield ? values.HitPoint : values.LightSource, values.Distortion}});
}

bool MeshPass::Has(Stage stage) const {
    return std::ranges::binary_search(_items, stage, {}, &Item::When);
}

void MeshPass::Draw(Stage stage, const Gl::Surface* screenCopy) {
    const auto items = std::ranges::equal_range(_items, stage, {}, &Item::When);
    for (auto first = items.begin(); first != items.end();) {
        // Only neighbours are joined: items A, A, B, A make three draws, of 2, 1 and 1 instances.
        const auto end = std::find_if(first, items.end(), [&](const Item& item) { return !item.BatchesWith(*first); });
        UseMaterial(*first, screenCopy);
        DrawRun(first - _items.begin(), end - first);
        first = end;
    }
}

void MeshPass::UseMaterial(const Item& item, const Gl::Surface* screenCopy) {
    const Material& material = *item.Material;
    const std::span<const Vector4> parameters = material.GetParameters();
    const Shader shader = material.GetShader();
    if (shader == Shader::Planet) {
        // The first use bakes the map, which changes the program and the state, so both are set
        // only after this.
        _planets.Get(material.Identity(), _device, _planetPainter, parameters, PlanetMapSide, true).Bind();
    } else if (shader == Shader::Refraction) {
        // `screenCopy` may be null only when the stage holds no refraction.
        screenCopy->BindTexture(0);
    } else if (shader == Shader::Unlit) {
        _device.BindTexture(0, material.GetTexture());
    }
    _programs[static_cast<std::size_t>(shader) * 2 + (item.Dissolving ? 1 : 0)].Use(_device, parameters);
    _device.SetState(StateOf(material));
}

void MeshPass::DrawRun(std::size_t first, std::size_t count) {
    const Mesh& mesh = *_items[first].Mesh;
    const Gl::Geometry& geometry = _meshes.Get(mesh.Identity(), mesh).Geometry;
    geometry.Bind();
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    // ES 3.0 can't start a draw at a later instance, so the attributes are pointed at the run's
    // first one instead. They are stored in the mesh's vertex array, which has to be bound by now,
    // and are set again for each run.
    for (std::size_t column = 0; column < sizeof(Instance) / sizeof(Vector4); ++column) {
        const auto location = static_cast<GLuint>(VertexLayout.size() + column);
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<const void*>(first * sizeof(Instance) + column * sizeof(Vector4)));
        // Moves on once per instance instead of once per vertex.
        glVertexAttribDivisor(location, 1);
    }
    _device.DrawTriangles(geometry, 0, mesh.Indices().size(), count);
}

} // namespace Engine
