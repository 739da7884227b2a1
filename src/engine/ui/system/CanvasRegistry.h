#pragma once

#include "engine/ui/system/GraphicList.h"
#include "engine/ui/system/PointerRouter.h"

namespace Engine {

/// Knows the live canvases of this run, and hooks pointer routing and layout into the frame.
class CanvasRegistry {
public:
    CanvasRegistry();
    static CanvasRegistry& Get();

    void Add(Canvas& canvas) { _canvases.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(_canvases, &canvas); }
    /// In the order in which they were enabled, nested ones included.
    std::span<Canvas* const> Canvases() const { return _canvases; }

    void FitAllToScreen();
    /// What is on the screen now; valid until the next call or any change to the scene.
    const GraphicList& OnScreen();
    PointerRouter& Router() { return _router; }

private:
    std::vector<Canvas*> _canvases;
    GraphicList _onScreen;
    PointerRouter _router;
};

} // namespace Engine
