/*
 * Chooses at the start whether the canvas fits the screen's width or height, then updates the
 * canvases at once. An aspect of 0.5 gives Width; exactly 9:16 gives Height.
 */
#include "core/display/ScaleModifier.h"

#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace Quorvex {

void ScaleModifier::OnStart() {
    constexpr float NarrowAspect = 9.0f / 16.0f;
    const Engine::Ref canvas = GetObject().Get<Engine::Canvas>();
    canvas->SetFit(Engine::Screen::Aspect() < NarrowAspect ? Engine::CanvasFit::Width : Engine::CanvasFit::Height);
    Engine::Layout::UpdateCanvases();
}

} // namespace Quorvex
