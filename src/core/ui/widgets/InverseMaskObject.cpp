/*
 * Surrounds a rectangle with four oversized panels, made once and laid out at the end of the
 * starting frame or whenever Configure is called.
 */
#include "core/ui/widgets/InverseMaskObject.h"

#include "engine/ui/Image.h"

namespace Quorvex {
namespace {

/// Reaches past the edge of any screen.
const Vector2 Reach(5760.0f, 3240.0f);
/// The middles of the left, top, bottom and right edges.
const std::array Edges{Vector2(0.0f, 0.5f), Vector2(0.5f, 1.0f), Vector2(0.5f, 0.0f), Vector2(1.0f, 0.5f)};

} // namespace

void InverseMaskObject::Initialize() {
    if (Initialized()) {
        return;
    }
    _rt = Engine::RectOf(*this);
    for (std::size_t i = 0; i < Edges.size(); ++i) {
        _maskList.emplace_back(Engine::RectTransform::Create(*this, "Mask").Add<Engine::Image>());
    }
}

void InverseMaskObject::Configure() {
    Initialize();
    for (std::size_t i = 0; i < Edges.size(); ++i) {
        // The side panels reach the full height, while those above and below are only as wide as
        // the rectangle, so no two overlap and darken twice.
        const bool beside = Edges[i].y == 0.5f;
        _maskList[i]->Color = _MaskColor;
        // The pivot mirrors the anchor: the left edge (0, 0.5) gives (1, 0.5), so that panel grows
        // outwards from the edge.
        _maskList[i]
            ->GetRect()
            .SetAnchors(Edges[i])
            .SetPivot(1.0f - Edges[i])
            .SetAnchoredPosition({})
            .SetSizeDelta({beside ? Reach.x : _rt->Width(), Reach.y});
    }
}

Engine::Routine InverseMaskObject::Coroutine_ConfigureOnceLaidOut() {
    co_await Engine::EndOfFrame();
    Configure();
}

} // namespace Quorvex
