#pragma once

#include "engine/scene/Component.h"

namespace Quorvex::Authoring {

// When they start, both replace the mesh of their own object by one in which the vertices at exactly the same place
// share a normal.

/// Takes the average of the normals, which is shorter than a unit at an edge.
class SmoothNormals : public Engine::Component {
    void OnStart() override;
};

/// Takes the direction of the normals' sum, or zero where they cancel out.
class MeshNormalRecalculator : public Engine::Component {
    void OnStart() override;
};

} // namespace Quorvex::Authoring
