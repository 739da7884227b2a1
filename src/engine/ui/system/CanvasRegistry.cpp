/*
 * Ties the UI to the frame: the constructor adds one system to the input phase and one to the
 * layout phase of the current world. OnScreen collects the canvases that reach the screen,
 * directly or through a camera without a target.
 */
#include "engine/ui/system/CanvasRegistry.h"

#include "engine/camera/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Layout.h"

namespace Engine {
namespace {

PerRun<CanvasRegistry> registry;

bool IsOnScreen(const Canvas& canvas) {
    if (canvas.Mode() == CanvasMode::Overlay) {
        return true;
    }
    const Camera* camera = canvas.GetCamera();
    return camera && !camera->Target && IsDrawnBy(canvas, *camera);
}

} // namespace

CanvasRegistry::CanvasRegistry() {
    World::Current().AddSystem(Phase::Input, [this] {
        // Pointer hits are tested against rectangles, so these are brought up to date first.
        Layout::UpdateCanvases();
        _router.Update();
    });
    World::Current().AddSystem(Phase::Layout, Layout::UpdateCanvases);
}

CanvasRegistry& CanvasRegistry::Get() {
    return *registry;
}

void CanvasRegistry::FitAllToScreen() {
    // By index, as what hears of a new size may enable a canvas.
    for (std::size_t i = 0; i < _canvases.size(); ++i) {
        _canvases[i]->FitToScreen();
    }
}

const GraphicList& CanvasRegistry::OnScreen() {
    _onScreen.Collect(IsOnScreen);
    return _onScreen;
}

} // namespace Engine
