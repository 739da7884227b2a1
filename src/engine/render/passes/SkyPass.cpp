/*
 * Draws a sky as a cube map over the whole screen followed by star points, both turned by the
 * sky's own rotation. Painting a look is done once: `Draw` asks `Paint`, which reuses a kept
 * result with an equal look or builds the cube map and the star geometry, and lets go of the one
 * unused for longest.
 */
#include "engine/render/passes/SkyPass.h"

#include "base/Random.h"
#include "engine/render/Environment.h"
#include "engine/render/Material.h"
#include "engine/render/View.h"

namespace Engine {
namespace {

constexpr int NebulaSide = 384;
constexpr std::size_t SkiesKept = 4;

struct Star {
    Vector4 DirectionAndWidth;
    glm::u8vec4 Tint;
};

constexpr std::array<Gl::Attribute, 2> StarLayout{{
    {Gl::Attribute::Float, 4, offsetof(Star, DirectionAndWidth)},
    {Gl::Attribute::UnitByte, 4, offsetof(Star, Tint)},
}};

Material::Parameters ParametersOf(const SkyLook& look) {
    return {ToVector(look.Ground),
            ToVector(look.FirstGas),
            ToVector(look.SecondGas),
            ToVector(look.Highlight),
            Vector4(NoiseOffset(look.Seed), 0),
            Vector4(look.Density, look.Scale, look.Dust, 0)};
}

/// Most are faint and small, a few bright; every third lies in a band across the sky.
std::vector<Star> ScatterStars(const SkyLook& look) {
    constexpr Color Cool = Color::Hex(0xB4CDFF);
    constexpr Color Warm = Color::Hex(0xFFE2C0);
    constexpr float BandThickness = 0.22f;
    // Seeded by the look, so the order of the draws below is part of the result: adding or moving
    // one changes the stars of existing seeds.
    Base::Random random(look.Seed);
    const Quaternion bandTilt = random.Rotation();
    std::vector<Star> stars;
    for (int i = 0; i < look.Stars; ++i) {
        // Flattening y before normalizing pulls every third star towards one plane, which
        // `bandTilt` then turns.
        const Vector3 place = random.OnUnitSphere() * Vector3(1, i % 3 == 0 ? BandThickness : 1, 1);
        // The high power keeps most values near 0: 0.5 gives about 0.008 and 0.9 about 0.48.
        const float magnitude = std::pow(random.Value(), 7.0f);
        const Color hue = Lerp(Cool, Warm, std::pow(random.Value(), 2.0f));
        const float brightness = Lerp(random.Range(0.2f, 0.55f), 1.0f, magnitude);
        stars.push_back({{bandTilt * Normalized(place), Lerp(2.5f, 5.5f, magnitude * magnitude)},
                         ToBytes(ToVector(hue) * brightness)});
    }
    return stars;
}

} // namespace

SkyPass::Painted::Painted(const SkyLook& look, Gl::Device& device, Gl::LazyProgram& painter)
    : Look(look), Nebula(device, painter, ParametersOf(look), NebulaSide, false),
      Stars(StarLayout, sizeof(Star), Gl::Geometry::Usage::Static) {
    Stars.SetVertices(ScatterStars(look));
}

const SkyPass::Painted& SkyPass::Paint(const SkyLook& look) {
    if (const auto found = std::ranges::find(_painted, look, &Painted::Look); found != _painted.end()) {
        // Moves the list node to the front without copying or repainting it.
        _painted.splice(_painted.begin(), _painted, found);
    } else {
        _painted.emplace_front(look, _device, _painter);
    }
    // Trimmed after the insertion, so the entry returned below is never the one dropped. The
    // reference holds until later calls push that entry out.
    if (_painted.size() > SkiesKept) {
        _painted.pop_back();
    }
    return _painted.front();
}

void SkyPass::Draw(const View& view, const Sky& sky) {
    const Painted& painted = Paint(sky.Look);
    const Matrix4 skyToClip = view.SkyToClip * glm::mat4_cast(sky.GetTransform().Rotation());

    painted.Nebula.Bind();
    _nebula.Use(_device, glm::inverse(skyToClip));
    _device.SetState({.Blend = false, .DepthTest = true});
    _device.DrawScreen();

    _stars.Use(_device, skyToClip);
    _device.SetState({.DepthTest = true});
    // A negative count draws nothing, just as `ScatterStars` makes no stars for it.
    _device.DrawPoints(painted.Stars, std::max(sky.Look.Stars, 0));
}

} // namespace Engine
