/*
 * Works out where a renderer's copies lie in the world and which detail level fits a given size on
 * screen.
 */
#include "engine/render/MeshRenderer.h"

namespace Engine {

Bounds MeshRenderer::WorldBounds() const {
    const Bounds one = Mesh ? Mesh->GetBounds() : Bounds();
    // Starting from `one` would wrongly take in the unplaced mesh at the object's origin.
    Bounds all = Instances.empty() ? one : one.Transformed(Instances.front().Placement);
    for (const Instance& instance : Instances) {
        all.Encapsulate(one.Transformed(instance.Placement));
    }
    return all.Transformed(GetTransform().LocalToWorld());
}

const Mesh* MeshRenderer::MeshAt(float screenShare) const {
    const Engine::Mesh* chosen = Mesh.get();
    for (const DetailLevel& level : DetailLevels) {
        if (screenShare < level.ScreenShare) {
            chosen = level.Mesh.get();
        }
    }
    return chosen;
}

} // namespace Engine
