#pragma once

#include "engine/render/ColorVector.h"
#include "engine/render/GpuIdentity.h"

#include <array>

namespace Engine {

class Texture;
struct LitLook;
struct PlanetLook;
struct RingsLook;
struct ShieldLook;

enum class Blend { Opaque, Alpha, Additive };

/// What may differ between objects that share a material, and still lets them be drawn together.
struct MaterialValues {
    /// "_Color", "_BaseColor": multiplies the material's colour; of a hologram it replaces it.
    Color Tint{1, 1, 1, 1};
    /// What faces with `Finish::Side` show.
    Color SideColor{0.22f, 0.84f, 1, 1};
    /// "_Alpha": fades a material that is see-through.
    float Alpha = 1;
    /// "_Disolve": 0 is whole and 1 gone. For lit, unlit and shield materials.
    float Disolve = 0;
    /// "_Distortion": how strongly a refracting material bends, about 0 to 1.
    float Distortion = 0;
    /// "_HitPoint": where a shield flares, in world space.
    Vector3 HitPoint;
    /// "_LightSource", "_LightSourceAtmo", "_LightSourceRings": from a planet to its sun. Zero takes the scene's light.
    Vector3 LightSource;
};

class Material;
using MaterialPtr = std::shared_ptr<const Material>;

/// How a mesh is shaded. A material never changes, and equal ones are drawn together even when made separately.
class Material {
public:
    enum class Shader { Lit, Unlit, Outline, Hologram, Shield, Refraction, Planet, Atmosphere, Rings, Sun };
    /// In the order of drawing. The sky follows the solids, and a camera's canvases follow the backdrop.
    enum class Queue { Solid, Backdrop, SeeThrough };
    using Parameters = std::array<Vector4, 6>;

    /// Vertex colours and finishes under the key, fill and rim lights.
    static MaterialPtr Lit();
    static MaterialPtr Lit(const LitLook& look);
    /// Colour x vertex colour x texture. Both faces show unless it is opaque.
    static MaterialPtr Unlit(Color color, Blend blend = Blend::Opaque, std::shared_ptr<const Texture> texture = {});
    /// An opaque, unlit picture that dissolves in `grain` patches to its height, each with a rim of the `edge` colour.
    static MaterialPtr Curtain(std::shared_ptr<const Texture> texture, Color edge, float grain);
    /// For a second renderer of a model's mesh; the width is in pixels of a picture 720 high.
    static MaterialPtr Outline(Color color = {1, 1, 1, 1}, float width = 1.5f);
    /// A model as a glassy drawing of itself.
    static MaterialPtr Hologram(Color color);
    /// For `Mesh::Sphere`, stretched as needed.
    static MaterialPtr Shield(const ShieldLook& look);
    /// For `Mesh::Sphere`: bends what is behind it. It is drawn last, from a copy of the screen.
    static MaterialPtr Refraction(Color rim);
    /// For `Mesh::Globe`. The surface is painted once, when first drawn.
    static MaterialPtr Planet(const PlanetLook& look);
    /// For a `Mesh::Globe` that is `scale` times as large as its planet.
    static MaterialPtr Atmosphere(Color color, float scale = 1.08f);
    /// For `MeshBuilder::Ring`.
    static MaterialPtr Rings(const RingsLook& look);
    /// For `Mesh::Quad`, which it turns to the camera. The glow fills the quad; the disc is `discShare` of its width.
    static MaterialPtr Sun(Color glow, float discShare = 0.1f);

    Material(Shader shader, Queue queue, const Parameters& parameters, std::shared_ptr<const Texture> texture = {});

    Shader GetShader() const { return _shader; }
    Queue GetQueue() const { return _queue; }
    const Parameters& GetParameters() const { return _parameters; }
    const Texture* GetTexture() const { return _texture.get(); }
    /// The same for materials that look the same.
    std::size_t Key() const { return _key; }
    const GpuIdentity& Identity() const { return _identity; }

private:
    Shader _shader;
    Queue _queue;
    Parameters _parameters;
    std::shared_ptr<const Texture> _texture;
    std::size_t _key;
    GpuIdentity _identity;
};

/// The place in the shaders' noise that a look's seed stands for.
Vector3 NoiseOffset(int seed);

} // namespace Engine
