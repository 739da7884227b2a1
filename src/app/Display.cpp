/*
 * Owns a window with its renderer and canvas painter, and draws at the window's current size in
 * pixels.
 */
#include "app/Display.h"

#include "app/Wiring.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiPainter.h"

namespace Quorvex {

Display::Display(Vector2Int size, bool offscreen)
    : _window({.Title = "Quorvex", .Size = size, .Offscreen = offscreen}),
      _renderer(std::make_unique<Engine::Renderer>(ContentFolder() / "shaders")),
      _painter(std::make_unique<Engine::UiPainter>()) {
    // The renderer gets a bare pointer; the display keeps the ownership.
    _renderer->SetCanvasPainter(_painter.get());
}

// Defined here because the header only declares the renderer and painter, and deleting them needs
// their full types.
Display::~Display() = default;

void Display::Draw() {
    _renderer->DrawFrame(_window.PixelSize());
}

Engine::Picture Display::Capture() {
    Draw();
    return _renderer->ReadPixels();
}

} // namespace Quorvex
