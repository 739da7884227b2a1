#pragma once

namespace Engine {

/// What one frame asked of the GPU.
struct FrameStats {
    int DrawCalls = 0;
    int Triangles = 0;
};

} // namespace Engine
