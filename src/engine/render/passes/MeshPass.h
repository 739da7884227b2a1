#pragma once

#include "engine/render/Material.h"
#include "engine/render/gl/Cache.h"
#include "engine/render/gl/CubeMap.h"

namespace Engine {

class Mesh;
class MeshRenderer;
class View;

namespace Gl {
class Surface;
}

/// Draws the mesh renderers that a view sees: culled, at their detail level, sorted, and with one instanced draw for
/// each run of equal meshes and materials.
class MeshPass {
public:
    /// The first three are the materials' queues.
    enum class Stage { Solid, Backdrop, SeeThrough, AfterScreenCopy };

    explicit MeshPass(Gl::Device& device);

    void Gather(const View& view);
    bool Has(Stage stage) const;
    /// The last stage needs the copy of the screen.
    void Draw(Stage stage, const Gl::Surface* screenCopy = nullptr);

private:
    /// The per-instance inputs of mesh.glsl.
    struct Instance {
        std::array<Vector4, 3> Rows;
        Vector4 Tint;
        Vector4 SideColorAndDissolve;
        Vector4 PointAndDistortion;
    };

    struct Item {
        bool BatchesWith(const Item& other) const;

        Stage When;
        /// Orders a stage coarsely; items of one rank are grouped by material and mesh.
        float Rank;
        float Depth;
        bool Dissolving;
        const Engine::Material* Material;
        const Engine::Mesh* Mesh;
        std::uint32_t InstanceIndex;
    };

    struct MeshCopy {
        explicit MeshCopy(const Mesh& mesh);
        Gl::Geometry Geometry;
    };

    void Add(const View& view, const MeshRenderer& renderer, const Matrix4& placement, Color tint);
    void UseMaterial(const Item& item, const Gl::Surface* screenCopy);
    void DrawRun(std::size_t first, std::size_t count);

    Gl::Device& _device;
    /// For each shader, the plain program and then the dissolving one.
    std::vector<Gl::LazyProgram> _programs;
    Gl::LazyProgram _planetPainter;
    Gl::Cache<MeshCopy> _meshes;
    Gl::Cache<Gl::CubeMap> _planets;
    Gl::BufferHandle _instanceBuffer;
    std::vector<Item> _items;
    std::vector<Instance> _instances;
    std::vector<Instance> _sortedInstances;
};

} // namespace Engine
