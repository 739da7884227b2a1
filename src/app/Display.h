#pragma once

#include "engine/render/Picture.h"
#include "engine/window/Window.h"

#include <memory>

namespace Engine {
class CanvasPainter;
class Renderer;
} // namespace Engine

namespace Quorvex {

/// A window with all that draws into it. It shows whichever run is the current one.
class Display {
public:
    /// Throws `std::runtime_error`, with one line for the player, when the machine cannot draw the game.
    Display(Vector2Int size, bool offscreen);
    ~Display();

    Engine::Window& GetWindow() { return _window; }
    Engine::Renderer& GetRenderer() { return *_renderer; }

    /// Draws the current frame without presenting it.
    void Draw();
    Engine::Picture Capture();

private:
    Engine::Window _window;
    std::unique_ptr<Engine::Renderer> _renderer;
    std::unique_ptr<Engine::CanvasPainter> _painter;
};

} // namespace Quorvex
