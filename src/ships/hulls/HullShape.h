#pragma once

#include "engine/render/Mesh.h"
#include "ships/hulls/HullRecipe.h"

namespace Quorvex {

struct ShipData;

/// All that a hull's recipe turns into, in the model's own space. Ships of one hull share it.
struct HullShape {
    struct WreckPiece {
        /// Around its own middle.
        Engine::MeshPtr Mesh;
        /// Where that middle lies in the whole hull.
        Engine::Vector3 Centre{0};
    };

    /// Expects a recipe that `HullLibrary` has checked. Each slot of `hull` gets a socket.
    static HullShape Build(const HullRecipe& recipe, const HullStyle& style, const ShipData& hull);

    /// How high the bare hull is at this x and z; nothing beside it.
    std::optional<float> DeckHeight(Engine::Vector3 place) const;

    Engine::MeshPtr Mesh;
    /// The bare lofts: for distance, and for the outline.
    Engine::MeshPtr CoarseMesh;
    Engine::Bounds Collider;
    /// Where the effects of a jump attach.
    Engine::Vector3 DrivePoint{0};
    /// Where engine effects and trails start; mirror images are listed too.
    std::vector<HullNozzle> Nozzles;
    std::vector<WreckPiece> Wreck;
};

} // namespace Quorvex
