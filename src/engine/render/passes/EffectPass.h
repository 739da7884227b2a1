#pragma once

#include "engine/effects/EffectBatch.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/LazyProgram.h"

namespace Engine {

/// Draws all the effects that a view sees from one buffer, with one draw for each change of texture.
class EffectPass {
public:
    explicit EffectPass(Gl::Device& device);

    void Draw(const View& view);

private:
    struct Entry {
        int SortingOrder;
        const Texture* OwnTexture;
        std::size_t Index;
    };

    struct Run {
        const Texture* OwnTexture;
        std::size_t End;
    };

    void Gather(const View& view);

    Gl::Device& _device;
    Gl::LazyProgram _program{"effect", "", {}};
    Gl::Geometry _geometry;
    Texture _atlas;
    EffectBatch _batch;
    std::vector<Entry> _entries;
    std::vector<Run> _runs;
};

} // namespace Engine
