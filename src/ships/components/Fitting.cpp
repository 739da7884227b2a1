/*
 * Builds and shares the meshes of the small fittings on the hull. AddTo looks for a mesh of the
 * same form and light, builds it on first use, and gives the object a renderer for it.
 */
#include "ships/components/Fitting.h"

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace Quorvex {
namespace {

using Engine::Color;
using Engine::Finish;

constexpr Finish Casing{.Paint = Color::Hex(0x39435A), .Gloss = 0.5f, .Seams = true};
constexpr Finish Metal{.Paint = Color::Hex(0x9AA7BD), .Gloss = 0.6f, .Seams = true};
/// Below this share of the picture's height a fitting is not worth drawing.
constexpr float SmallestShare = 0.012f;

// Fittings alike in form and light share one mesh, which therefore must not be changed for a
// single object.
Engine::PerRun<std::map<std::pair<FittingForm, std::string>, Engine::MeshPtr>> meshes;

/// Each reaches a little below its slot, to sit well on a sloping hull.
Engine::MeshPtr BuildMesh(const Fitting& fitting) {
    // The only finish that varies between fittings of one form, which is why form and light
    // suffice as the key.
    const Finish light{.Paint = fitting.Light, .Emission = 0.85f};
    Engine::MeshBuilder mesh;
    switch (fitting.Form) {
    case FittingForm::None:
        break;
    case FittingForm::Core:
        mesh.Use(Casing).Cylinder({0, -2, 0}, {0, 1.2f, 0}, 5.5f, 4.2f, 6);
        mesh.Use(light).Cylinder({0, 1.2f, 0}, {0, 2, 0}, 2.4f, 1.6f, 6);
        break;
    case FittingForm::Plate:
        mesh.Use(Metal).Cylinder({0, -2, 0}, {0, 1.2f, 0}, 7.5f, 5.5f, 6);
        mesh.Use(light).Box({0, 1.3f, 0}, {1, 0.3f, 5});
        break;
    case FittingForm::Vents:
        mesh.Use(Casing).Box({0, -0.5f, 0}, {8, 3, 10});
        // Each strip spans 0.95 to 1.25 in height and the casing ends at 1, so the strips are sunk
        // slightly into it and leave no gap.
        mesh.Use(light).Box({-1.8f, 1.1f, 0}, {1, 0.3f, 7}).Box({1.8f, 1.1f, 0}, {1, 0.3f, 7});
        break;
    case FittingForm::Mast:
        mesh.Use(Casing).Cylinder({0, -2, 0}, {0, 5, 0}, 4, 0.8f, 4);
        mesh.Use(Metal).Cylinder({0, 4, 0}, {0, 6, 0}, 0.8f, 5, 6);
        mesh.Use(light).Cylinder({0, 6, 0}, {0, 10, 0}, 1, 0, 4);
        break;
    case FittingForm::Hatch:
        mesh.Use(Casing).Box({0, 0.5f, 0}, {11, 5, 14});
        mesh.Use(light).Box({0, 1.4f, 7}, {8, 2, 0.3f}).Box({0, 3.1f, 0}, {0.8f, 0.3f, 11});
        break;
    case FittingForm::Coil:
        // Lies along z, unlike the upright cylinders of the other forms; the wider light rings its
        // middle.
        mesh.Use(Casing).Cylinder({0, 0, -6}, {0, 0, 6}, 3.2f, 3.2f, 6);
        mesh.Use(light).Cylinder({0, 0, -1}, {0, 0, 1}, 3.8f, 3.8f, 6);
        break;
    }
    return mesh.Build();
}

} // namespace

void Fitting::AddTo(Engine::Object& object) const {
    if (Form == FittingForm::None) {
        return;
    }
    // On a new key, operator[] inserts an empty pointer, and the reference lets the built mesh
    // fill that same place.
    Engine::MeshPtr& mesh = (*meshes)[{Form, Light.ToHex()}];
    if (!mesh) {
        mesh = BuildMesh(*this);
    }
    // The null mesh is the level used below SmallestShare, so nothing is drawn there.
    object.Add<Engine::MeshRenderer>(mesh).DetailLevels = {{SmallestShare, nullptr}};
}

} // namespace Quorvex
