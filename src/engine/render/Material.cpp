/*
 * Packs what a shader needs into six vectors and picks the queue in which it is drawn. The
 * factories lay colours and numbers out by position, so their order has to match what the shader
 * reads. The constructor then derives a key from shader, parameters and texture, which is how
 * materials made separately turn out equal.
 */
#include "engine/render/Material.h"

#include "base/Random.h"
#include "engine/render/Looks.h"

namespace Engine {
namespace {

using Shader = Material::Shader;
using Queue = Material::Queue;

MaterialPtr Make(Shader shader, Queue queue, const Material::Parameters& parameters) {
    return std::make_shared<const Material>(shader, queue, parameters);
}

// Hashes the raw bytes of all six vectors, so equal materials must agree in unused slots too; the
// factories' braces fill those with zeros. The products may overflow, which for an unsigned type
// just wraps. A texture counts by its address, not by its pixels.
std::size_t Hash(Shader shader, const Material::Parameters& parameters, const Texture* texture) {
    constexpr std::size_t Multiplier = 1'000'003;
    const std::string_view bytes(reinterpret_cast<const char*>(parameters.data()), sizeof parameters);
    const std::size_t hash = std::hash<std::string_view>()(bytes) * Multiplier + static_cast<std::size_t>(shader);
    return hash * Multiplier + std::hash<const Texture*>()(texture);
}

} // namespace

// The key is hashed from the member `_texture`, because the parameter has been moved from by then.
// `_key` must therefore stay declared after `_texture`.
Material::Material(Shader shader, Queue queue, const Parameters& parameters, std::shared_ptr<const Texture> texture)
    : _shader(shader), _queue(queue), _parameters(parameters), _texture(std::move(texture)),
      _key(Hash(shader, parameters, _texture.get())) {}

MaterialPtr Material::Lit() {
    static const MaterialPtr plain = Lit(LitLook{});
    return plain;
}

MaterialPtr Material::Lit(const LitLook& look) {
    return Make(Shader::Lit, Queue::Solid,
                {ToVector(look.Tint), Vector4(look.Seams, look.DissolveGrain, 0, 0), ToVector(look.DissolveColor)});
}

MaterialPtr Material::Unlit(Color color, Blend blend, std::shared_ptr<const Texture> texture) {
    constexpr float DissolveGrain = 9;
    constexpr Vector4 DissolveColor(0.22f, 0.84f, 1, 1);
    const float coverage = blend == Blend::Additive ? 0 : 1;
    const Parameters parameters{ToVector(color), Vector4(coverage, DissolveGrain, 0, 0), DissolveColor};
    const Queue queue = blend == Blend::Opaque ? Queue::Solid : Queue::SeeThrough;
    return std::make_shared<const Material>(Shader::Unlit, queue, parameters, std::move(texture));
}

MaterialPtr Material::Curtain(std::shared_ptr<const Texture> texture, Color edge, float grain) {
    // The same layout as in `Unlit`: a white tint, coverage 1 and the grain, then the edge colour.
    const Parameters parameters{Vector4(1), Vector4(1, grain, 0, 0), ToVector(edge)};
    return std::make_shared<const Material>(Shader::Unlit, Queue::Solid, parameters, std::move(texture));
}

MaterialPtr Material::Outline(Color color, float width) {
    return Make(Shader::Outline, Queue::SeeThrough, {ToVector(color), Vector4(width)});
}

MaterialPtr Material::Hologram(Color color) {
    return Make(Shader::Hologram, Queue::SeeThrough, {ToVector(color)});
}

MaterialPtr Material::Shield(const ShieldLook& look) {
    return Make(Shader::Shield, Queue::SeeThrough,
                {ToVector(look.Tint), Vector4(look.Rim, look.Fill, look.Pattern, look.Flare),
                 Vector4(look.FlareRadius, look.Shimmer, 0, 0)});
}

MaterialPtr Material::Refraction(Color rim) {
    return Make(Shader::Refraction, Queue::SeeThrough, {ToVector(rim)});
}

MaterialPtr Material::Planet(const PlanetLook& look) {
    // This fills all six vectors, with the ice caps in the fourth number beside the noise offset.
    // One more value would need larger `Parameters`.
    return Make(Shader::Planet, Queue::Solid,
                {ToVector(look.Low), ToVector(look.Middle), ToVector(look.High), ToVector(look.NightLights),
                 Vector4(NoiseOffset(look.Seed), look.IceCaps),
                 Vector4(look.SeaLevel, look.Clouds, look.Banding, look.Scale)});
}

MaterialPtr Material::Atmosphere(Color color, float scale) {
    constexpr float ThinnestScale = 1.01f;
    // The planet's size as a share of its air: a scale of 1.08 gives about 0.93. The floor of 1.01
    // keeps the share below 1 and a scale of 0 from dividing by zero.
    return Make(Shader::Atmosphere, Queue::Backdrop, {ToVector(color), Vector4(1 / std::max(scale, ThinnestScale))});
}

MaterialPtr Material::Rings(const RingsLook& look) {
    return Make(
        Shader::Rings, Queue::Backdrop,
        {ToVector(look.First), ToVector(look.Second), Vector4(look.PlanetRadius, NoiseOffset(look.Seed).x, 0, 0)});
}

MaterialPtr Material::Sun(Color glow, float discShare) {
    return Make(Shader::Sun, Queue::Backdrop, {ToVector(glow), Vector4(discShare)});
}

// Starts a new generator on each call, so that the place depends on the seed alone and equal looks
// get equal keys.
Vector3 NoiseOffset(int seed) {
    constexpr float Reach = 100;
    return Base::Random(seed).InsideUnitSphere() * Reach;
}

} // namespace Engine
