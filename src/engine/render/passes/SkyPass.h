#pragma once

#include "engine/render/Looks.h"
#include "engine/render/gl/CubeMap.h"

#include <list>

namespace Engine {

class Sky;
class View;

/// Draws a sky wherever no solid is, and keeps the last few that it has painted.
class SkyPass {
public:
    explicit SkyPass(Gl::Device& device) : _device(device) {}

    void Draw(const View& view, const Sky& sky);

private:
    struct Painted {
        Painted(const SkyLook& look, Gl::Device& device, Gl::LazyProgram& painter);

        SkyLook Look;
        Gl::CubeMap Nebula;
        Gl::Geometry Stars;
    };

    const Painted& Paint(const SkyLook& look);

    Gl::Device& _device;
    Gl::LazyProgram _painter = Gl::CubeMap::Painter("sky-bake");
    Gl::LazyProgram _nebula{"sky", "", {"uClipToSky"}};
    Gl::LazyProgram _stars{"stars", "", {"uSkyToClip"}};
    /// The most recently used first.
    std::list<Painted> _painted;
};

} // namespace Engine
