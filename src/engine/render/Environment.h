#pragma once

#include "engine/render/Listed.h"
#include "engine/render/Looks.h"

// What surrounds the meshes. Of each kind, a camera uses a live one on a layer that it sees.

namespace Engine {

/// The key light, which shines along its object's forward axis, and the soft lights that go with it. A camera that sees
/// none is lit from over its left shoulder, in these colours.
class Light : public Listed<Light> {
public:
    struct Colors {
        Color Key{1, 0.94f, 0.84f};
        /// Comes from above the camera.
        Color Fill{0.4f, 0.48f, 0.62f};
        Color Ambient{0.12f, 0.14f, 0.21f};
        Color Rim{0.12f, 0.2f, 0.32f};
    };

    Colors Tints;
    /// Of the key light.
    float Intensity = 1;
};

/// The nebula and the stars behind everything. A look is painted when it is first drawn, and the last few are kept.
class Sky : public Listed<Sky> {
public:
    explicit Sky(const SkyLook& look = {}) : Look(look) {}

    /// The sky turns with its object.
    SkyLook Look;
};

/// Makes bright things glow, for cameras with `PostProcessing`.
class PostProcessVolume : public Listed<PostProcessVolume> {
public:
    /// How bright a pixel's strongest channel must be before it glows, below 1.
    float BloomThreshold = 0.78f;
    float BloomIntensity = 0.55f;
};

} // namespace Engine
