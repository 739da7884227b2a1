/*
 * Brings a picture to its target, either by a plain copy or by a full-screen draw that can smooth
 * it and add bloom. Bloom is gathered first: the bright parts go into a small surface, which is
 * blurred in place, blurred again into a smaller one, and then gets that wider blur added back.
 * The final draw reads the result from its own texture unit.
 */
#include "engine/render/passes/PostPass.h"

#include "engine/render/Environment.h"

namespace Engine {
namespace {

/// The heights of the two blurs in pixels. Being fixed, they give the same glow at every resolution.
constexpr int TightHeight = 180;
constexpr int WideHeight = 60;
constexpr int BloomUnit = 1;

// Keeps the aspect ratio in whole pixels: 1920x1080 at height 180 becomes 320x180. `size.y` must
// not be 0.
Vector2Int WithHeight(Vector2Int size, int height) {
    return {size.x * height / size.y, height};
}

} // namespace

PostPass::PostPass(Gl::Device& device) : _device(device) {
    // The order must match the index built in `Present`: with both effects on, 1 + 2 = 3 picks the
    // last.
    for (const char* define : {"", "SMOOTH", "BLOOM", "SMOOTH_AND_BLOOM"}) {
        _present.emplace_back("present", define, std::vector{"uStep", "uBloom", "uIntensity"});
    }
}

void PostPass::Present(const Gl::Surface& picture, const Gl::Target& target, const PostProcessVolume* bloom,
                       bool smooth) {
    const Gl::Target source = picture.GetTarget();
    if (!bloom && !smooth) {
        source.CopyTo(target);
        return;
    }
    if (bloom) {
        GatherBloom(picture, bloom->BloomThreshold);
        _tight.Blurred.BindTexture(BloomUnit);
    }
    // Bound only now, because `GatherBloom` binds targets of its own.
    target.Bind();
    picture.BindTexture(0);
    _present[(smooth ? 1 : 0) + (bloom ? 2 : 0)].Use(_device, 1.0f / Vector2(source.Size), BloomUnit,
                                                     bloom ? bloom->BloomIntensity : 0.0f);
    _device.SetState({.Blend = false});
    _device.DrawScreen();
}

void PostPass::GatherBloom(const Gl::Surface& picture, float threshold) {
    const Vector2Int size = picture.GetTarget().Size;
    const Gl::Target tight = _tight.Blurred.Resize(WithHeight(size, TightHeight));
    tight.Bind();
    picture.BindTexture(0);
    _extract.Use(_device, 0.25f / Vector2(tight.Size), threshold);
    _device.SetState({.Blend = false});
    _device.DrawScreen();

    // Source and result may be one surface, since the first half of the blur writes to the scratch
    // surface.
    Blur(_tight.Blurred, _tight, tight.Size);
    Blur(_tight.Blurred, _wide, WithHeight(size, WideHeight));

    tight.Bind();
    _wide.Blurred.BindTexture(0);
    _add.Use(_device);
    _device.SetState({.Blend = true});
    _device.DrawScreen();
}

// Sets no blend state, so the caller must have turned blending off.
void PostPass::Blur(const Gl::Surface& source, Level& level, Vector2Int size) {
    const Vector2 pixel = 1.0f / Vector2(glm::max(size, 1));
    level.Scratch.Resize(size).Bind();
    source.BindTexture(0);
    _blur.Use(_device, Vector2(pixel.x, 0));
    _device.DrawScreen();

    level.Blurred.Resize(size).Bind();
    level.Scratch.BindTexture(0);
    _blur.Use(_device, Vector2(0, pixel.y));
    _device.DrawScreen();
}

} // namespace Engine
