#pragma once

#include "base/Vector.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace Engine {

/// A resizable desktop window with an OpenGL ES 3.0 context, which is current on this thread while the window lives.
/// It also turns the desktop's events into reports to `InputFeed` and `Screen`.
class Window {
public:
    struct Options {
        std::string Title;
        /// In desktop units, which are larger than pixels on a dense display. Shrunk to fit the display.
        Base::Vector2Int Size{1280, 720};
        /// Needs no display and shows nothing; the size is in pixels.
        bool Offscreen = false;
    };

    /// What the desktop asks of the main loop.
    struct Status {
        bool CloseRequested = false;
        bool Focused = true;
        bool Minimized = false;
    };

    /// Throws `std::runtime_error`, with one line for the player, when there is no display or no GL driver.
    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The size of the default framebuffer.
    Base::Vector2Int PixelSize() const;

    /// Shares the desktop's clipboard with the current run.
    void ConnectClipboard();
    /// Passes the waiting events on to the current run.
    Status PumpEvents();
    /// Shows what was drawn.
    void Present();

private:
    void Open(const Options& options);
    void Close();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    Status _status;
};

} // namespace Engine
