#pragma once

#include "engine/render/gl/LazyProgram.h"
#include "engine/render/gl/Surface.h"

namespace Engine {

class PostProcessVolume;

/// Brings a picture that was drawn off the screen to its target, with bloom and fast anti-aliasing when asked.
class PostPass {
public:
    explicit PostPass(Gl::Device& device);

    void Present(const Gl::Surface& picture, const Gl::Target& target, const PostProcessVolume* bloom, bool smooth);

private:
    /// A blurred copy of the bright parts, and room for the first half of the blur.
    struct Level {
        Gl::Surface Blurred;
        Gl::Surface Scratch;
    };

    void GatherBloom(const Gl::Surface& picture, float threshold);
    void Blur(const Gl::Surface& source, Level& level, Base::Vector2Int size);

    Gl::Device& _device;
    Gl::LazyProgram _extract{"bloom", "EXTRACT", {"uStep", "uThreshold"}};
    Gl::LazyProgram _blur{"bloom", "", {"uStep"}};
    Gl::LazyProgram _add{"present", "", {}};
    /// By 1 for smoothing plus 2 for bloom.
    std::vector<Gl::LazyProgram> _present;
    Level _tight;
    Level _wide;
};

} // namespace Engine
