/*
 * Collects the visible effects into one vertex and one index buffer and draws them in runs that
 * share a texture. `Gather` sorts the effects, lets each append to the batch and notes where each
 * run ends. `Draw` uploads the batch once and walks the runs, each starting where the one before
 * it ended.
 */
#include "engine/render/passes/EffectPass.h"

#include "engine/effects/EffectAtlas.h"

namespace Engine {
namespace {

constexpr std::array<Gl::Attribute, 3> Layout{{
    {Gl::Attribute::Float, 3, offsetof(EffectBatch::Vertex, Position)},
    {Gl::Attribute::Float, 3, offsetof(EffectBatch::Vertex, UvAndHeat)},
    {Gl::Attribute::Float, 4, offsetof(EffectBatch::Vertex, Premultiplied)},
}};

} // namespace

EffectPass::EffectPass(Gl::Device& device)
    : _device(device), _geometry(Layout, sizeof(EffectBatch::Vertex)), _atlas(EffectAtlas::Paint()) {}

void EffectPass::Gather(const View& view) {
    const auto effects = Effect::All();
    _entries.clear();
    for (std::size_t i = 0; i < effects.size(); ++i) {
        if (view.Sees(effects[i]->GetObject().GetLayer())) {
            _entries.push_back({effects[i]->SortingOrder, effects[i]->OwnTexture(), i});
        }
    }
    // Within one sorting order, equal textures come together for longer runs, and the index
    // settles ties so that the order does not flicker.
    std::ranges::sort(_entries, {},
                      [](const Entry& entry) { return std::tuple(entry.SortingOrder, entry.OwnTexture, entry.Index); });

    _batch.Begin(view);
    _runs.clear();
    for (const Entry& entry : _entries) {
        const std::size_t before = _batch.Indices().size();
        effects[entry.Index]->Draw(_batch);
        // An effect that added nothing must not open a run, or it would split two neighbours that
        // share a texture.
        if (_batch.Indices().size() == before) {
            continue;
        }
        if (_runs.empty() || _runs.back().OwnTexture != entry.OwnTexture) {
            _runs.push_back({entry.OwnTexture, 0});
        }
        _runs.back().End = _batch.Indices().size();
    }
}

void EffectPass::Draw(const View& view) {
    Gather(view);
    if (_runs.empty()) {
        return;
    }
    _geometry.SetVertices(_batch.Vertices());
    _geometry.SetIndices(_batch.Indices());
    _program.Use(_device);
    // Tested against depth but not written to it, so effects are hidden by solids and not by each
    // other.
    _device.SetState({.DepthTest = true});
    std::size_t first = 0;
    for (const Run& run : _runs) {
        _device.BindTexture(0, run.OwnTexture ? run.OwnTexture : &_atlas);
        // Runs ending at 60 and 150 draw 60 indices from 0, then 90 from 60.
        _device.DrawTriangles(_geometry, first, run.End - first);
        first = run.End;
    }
}

} // namespace Engine
