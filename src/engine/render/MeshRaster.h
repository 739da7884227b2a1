#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Picture.h"

namespace Engine {

/// A mesh as seen from one direction, without perspective and fitted to a grid of pixels. It is worked out on the
/// processor and needs no GL: for icons of models, and for asking what a mesh hides.
class MeshRaster {
public:
    /// The mesh under studio lights on a clear ground, with smooth edges. `view` is the viewer's rotation.
    static Picture Portrait(const Mesh& mesh, Quaternion view, Vector2Int size);
    /// White where the mesh is, and clear elsewhere.
    static Picture Silhouette(const Mesh& mesh, Quaternion view, Vector2Int size);

    MeshRaster(const Mesh& mesh, Quaternion view, Vector2Int size);

    Vector3 ToViewer() const { return -glm::transpose(_toView)[2]; }
    /// In the mesh's units.
    float PixelSize() const { return 1 / _scale; }
    /// Whether the mesh lies between this point and the viewer.
    bool Hides(Vector3 point) const;

private:
    struct Sample {
        float Depth = std::numeric_limits<float>::max();
        /// -1 for none.
        int Triangle = -1;
    };

    /// A triangle's three corner weights as functions of a pixel's (x, y, 1).
    using Weights = glm::mat3;

    /// In pixels from the top left; z is the depth.
    Vector3 Project(Vector3 point) const;
    void Fit(const Mesh& mesh);
    void Fill(const Mesh& mesh, int triangle);
    /// Averages each square of samples. `shade` takes a triangle and a sample's (x, y, 1), and gives its colour.
    template <class Shade>
    Picture Resolve(const Shade& shade) const;

    Vector2Int _size;
    glm::mat3 _toView;
    Vector3 _offset{0};
    float _scale = 1;
    std::vector<Sample> _samples;
    std::vector<Weights> _weights;
};

} // namespace Engine
