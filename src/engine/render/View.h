#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Layer.h"

#include <array>

namespace Engine {

class Camera;

namespace Gl {
class Device;
}

/// One camera as the passes need it for one frame.
class View {
public:
    /// Sizes in pixels are given for a picture this high.
    static constexpr float ReferenceHeight = 720;

    explicit View(const Camera& camera);

    /// Gives the shaders this view and its light, for a picture of `size` pixels.
    void Apply(Gl::Device& device, Vector2Int size) const;

    bool Sees(Layer layer) const { return (_layers & MaskOf(layer)) != 0; }
    bool Sees(Vector3 centre, float radius) const {
        const Vector4 point(centre, 1);
        return std::ranges::all_of(_planes, [&](const Vector4& plane) { return glm::dot(plane, point) >= -radius; });
    }

    /// A live component of this kind on a layer that the camera sees; null if there is none.
    template <class Kind>
    const Kind* Find() const {
        for (const Kind* candidate : Kind::All()) {
            if (Sees(candidate->GetObject().GetLayer())) {
                return candidate;
            }
        }
        return nullptr;
    }

    float Depth(Vector3 point) const { return glm::dot(point - Eye, Forward); }
    /// How many world units the picture is high at `point`.
    float HeightAt(Vector3 point) const { return std::max(glm::dot(_height, Vector4(point, 1)), 1e-6f); }
    /// Not of unit length.
    Vector3 ToEye(Vector3 point) const { return Perspective ? Eye - point : -Forward; }

    Vector3 Eye;
    Vector3 Right;
    Vector3 Up;
    Vector3 Forward;
    bool Perspective = true;
    /// Render textures are drawn upside down, since a texture's first row is its top.
    bool Flipped = false;
    Matrix4 ToClip;
    /// For directions. It has a perspective even when the camera has none.
    Matrix4 SkyToClip;

private:
    LayerMask _layers;
    std::array<Vector4, 6> _planes;
    Vector4 _height;
};

} // namespace Engine
