/*
 * Builds one mesh from the canvases and draws it batch by batch, either for a camera or as the
 * overlay, which is the same path with a null camera. The program, the buffers and the mesh
 * builder are made together on the first draw and reused by both.
 */
#include "engine/ui/UiPainter.h"

#include "engine/render/gl/Device.h"
#include "engine/ui/draw/UiMeshBuilder.h"
#include "engine/ui/system/CanvasRegistry.h"

namespace Engine {
namespace {

constexpr std::array<Gl::Attribute, 3> Attributes{{{Gl::Attribute::Float, 3, offsetof(UiMesh::Vertex, Position)},
                                                   {Gl::Attribute::Float, 2, offsetof(UiMesh::Vertex, Uv)},
                                                   {Gl::Attribute::UnitByte, 4, offsetof(UiMesh::Vertex, Color)}}};

} // namespace

class UiPainter::Implementation {
public:
    explicit Implementation(Gl::Device& device)
        : _program(device.LoadProgram("ui")), _toClip(_program->Uniform("toClip")) {}

    void Draw(Gl::Device& device, const Camera* camera, const CanvasPass& pass) {
        const UiMesh& mesh = _builder.Build(camera);
        // Leaves before any GL state is touched when there is nothing to show.
        if (mesh.Batches.empty()) {
            return;
        }
        _program->Use();
        _program->Set(_toClip, pass.ToClip);
        _geometry.SetVertices(mesh.Vertices);
        _geometry.SetIndices(mesh.Indices);
        // All batches share one vertex and one index buffer, so between draws only the texture
        // changes. Their order is the drawing order and must be kept.
        for (const UiMesh::Batch& batch : mesh.Batches) {
            device.BindTexture(0, batch.Texture);
            device.DrawTriangles(_geometry, batch.FirstIndex, batch.IndexCount);
        }
    }

private:
    UiMeshBuilder _builder;
    // Must stay declared before `_toClip`, whose initializer already uses the program.
    std::unique_ptr<Gl::Program> _program;
    int _toClip;
    Gl::Geometry _geometry{Attributes, sizeof(UiMesh::Vertex)};
};

UiPainter::UiPainter() = default;
// Defined here because the `unique_ptr` needs the complete `Implementation` to delete it.
UiPainter::~UiPainter() = default;

bool UiPainter::HasCanvases(const Camera& camera) {
    return std::ranges::any_of(CanvasRegistry::Get().Canvases(), [&](const Canvas* canvas) {
        return &canvas->Root() == canvas && IsDrawnBy(*canvas, camera);
    });
}

void UiPainter::DrawInCamera(Gl::Device& device, const Camera& camera, const CanvasPass& pass) {
    ImplementationOn(device).Draw(device, &camera, pass);
}

void UiPainter::DrawOverlay(Gl::Device& device, const CanvasPass& pass) {
    ImplementationOn(device).Draw(device, nullptr, pass);
}

// Only the first call uses `device` to create anything, so later calls must pass the same one.
UiPainter::Implementation& UiPainter::ImplementationOn(Gl::Device& device) {
    if (!_implementation) {
        _implementation = std::make_unique<Implementation>(device);
    }
    return *_implementation;
}

} // namespace Engine
