#pragma once

#include "engine/render/Listed.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine {

/// Shows a mesh where its object stands. All that share a mesh and a material take one draw call together.
class MeshRenderer : public Listed<MeshRenderer> {
public:
    /// A coarser mesh, used once the bounds span less than `ScreenShare` of the picture's height. None hides it.
    struct DetailLevel {
        float ScreenShare = 0;
        MeshPtr Mesh;
    };

    /// One of many copies; see `Instances`.
    struct Instance {
        Matrix4 Placement{1};
        Color Tint;
    };

    explicit MeshRenderer(MeshPtr mesh = {}, MaterialPtr material = Engine::Material::Lit())
        : Mesh(std::move(mesh)), Material(std::move(material)) {}

    /// In world space, around all instances; just its position without a mesh.
    Bounds WorldBounds() const;
    /// The mesh to draw when its bounds span this share of the picture's height; null for nothing.
    const Engine::Mesh* MeshAt(float screenShare) const;

    MeshPtr Mesh;
    MaterialPtr Material;
    MaterialValues Values;
    /// From fine to coarse.
    std::vector<DetailLevel> DetailLevels;
    /// When there are any, the mesh is shown at each of these, relative to the object: a field of rocks without an
    /// object for each.
    std::vector<Instance> Instances;
};

} // namespace Engine
