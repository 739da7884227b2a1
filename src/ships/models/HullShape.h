#pragma once

#include "engine/render/MeshRenderer.h"

#include <vector>

namespace Quorvex {

/// All that a ship's model and its wreck are made from, in the model's space: +z is the bow, +y is up. `HullLibrary`
/// has one for each `Model` id. Faces with `Finish::Side` take the colour of the ship's side.
struct HullShape {
    /// A place, and the width of what is there.
    struct Mount {
        Engine::Vector3 Position;
        float Width = 1;
    };

    Engine::MeshPtr Mesh;
    /// Coarser meshes for distance, from fine to coarse.
    std::vector<Engine::MeshRenderer::DetailLevel> DetailLevels;
    /// The hull without its small parts. The outline is drawn around it, and shots aim at its vertices.
    Engine::MeshPtr OutlineMesh;
    /// Where a drive flashes; about as wide as the stern.
    Mount DrivePoint;
    /// The mouths of the nozzles, each of which gets a flame.
    std::vector<Mount> DriveMounts;
    /// Where trails start. Each costs time in every frame: one or two a hull.
    std::vector<Mount> Trails;
    Engine::Bounds Collider;
    /// Each lies where it was in the hull. With none, the destroyed ship stays whole.
    std::vector<Engine::MeshPtr> WreckPieces;
};

} // namespace Quorvex
