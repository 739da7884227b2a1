/*
 * Opens an SDL window with an OpenGL ES context and passes its events on to the engine's input.
 * The constructor sets hints, starts the video system and calls `Open`; `Close` undoes this both
 * after a failure there and at the end. `PumpEvents` is the step for each frame: it sorts waiting
 * events between `FollowWindow`, which updates the status, and `FeedInput`, and then reports the
 * framebuffer's size. Positions reach `InputFeed` in screen pixels with y up, whatever units SDL
 * gave them in.
 */
#include "engine/window/Window.h"

#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/input/Screen.h"
#include "engine/window/MutedStandardError.h"

#include <SDL.h>

#include <stdexcept>

namespace Engine {
namespace {

constexpr Base::Vector2Int SmallestWindow{640, 360};
constexpr float LargestShareOfDisplay = 0.92f;

Key TranslateKey(SDL_Keycode code) {
    // Needs the letters in `Key` to follow one another from A to Z, as SDL's codes do.
    if (code >= SDLK_a && code <= SDLK_z) {
        return static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a);
    }
    constexpr std::pair<SDL_Keycode, Key> keys[] = {
        {SDLK_SPACE, Key::Space},      {SDLK_RETURN, Key::Return},     {SDLK_KP_ENTER, Key::Return},
        {SDLK_ESCAPE, Key::Escape},    {SDLK_TAB, Key::Tab},           {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_DELETE, Key::Delete},    {SDLK_HOME, Key::Home},         {SDLK_END, Key::End},
        {SDLK_LEFT, Key::Left},        {SDLK_RIGHT, Key::Right},       {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},        {SDLK_LCTRL, Key::LeftControl}, {SDLK_RCTRL, Key::RightControl},
        {SDLK_LSHIFT, Key::LeftShift}, {SDLK_RSHIFT, Key::RightShift},
    };
    for (const auto& [candidate, key] : keys) {
        if (candidate == code) {
            return key;
        }
    }
    // Keys without a counterpart are still reported, as `Key::None`.
    return Key::None;
}

/// From shares of the window, counted from its top left corner, to screen pixels.
Base::Vector2 FromShares(float x, float y) {
    // SDL counts y downwards: a share of 0.25 in a screen 800 pixels high gives 600.
    return Base::Vector2(x, 1.0f - y) * Base::Vector2(Screen::Size());
}

// Mouse positions come in window units, which can be larger than pixels. In a window of 1280 by
// 720 units and 2560 by 1440 pixels, (320, 180) is a quarter of each side and becomes (640, 1080).
Base::Vector2 FromDesktopUnits(SDL_Window* window, int x, int y) {
    Base::Vector2Int size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    // The lower limit of 1 prevents a division by zero.
    const Base::Vector2 shares = Base::Vector2(x, y) / Base::Vector2(glm::max(size, 1));
    return FromShares(shares.x, shares.y);
}

// Keeps the low 31 bits of SDL's 64-bit number, so the result is never negative and a finger has
// the same one from touch to lift.
int FingerId(const SDL_TouchFingerEvent& finger) {
    return static_cast<int>(finger.fingerId & SDL_MAX_SINT32);
}

void FeedInput(SDL_Window* window, const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        InputFeed::MouseMove(FromDesktopUnits(window, event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            // The position goes first, so that the press or release counts where it happened even
            // if no motion event came before it.
            InputFeed::MouseMove(FromDesktopUnits(window, event.button.x, event.button.y));
            InputFeed::MouseButton(event.type == SDL_MOUSEBUTTONDOWN);
        }
        break;
    case SDL_MOUSEWHEEL:
        InputFeed::Wheel(event.wheel.preciseY);
        break;
    case SDL_FINGERDOWN:
        // A touch pad reports fingers too, but it moves the mouse.
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT) {
            InputFeed::FingerDown(FingerId(event.tfinger), FromShares(event.tfinger.x, event.tfinger.y));
        }
        break;
    case SDL_FINGERMOTION:
        InputFeed::FingerMove(FingerId(event.tfinger), FromShares(event.tfinger.x, event.tfinger.y));
        break;
    case SDL_FINGERUP:
        InputFeed::FingerUp(FingerId(event.tfinger));
        break;
    case SDL_KEYDOWN:
        // SDL repeats this event while a key is held, and the repeats are passed on too.
        InputFeed::KeyDown(TranslateKey(event.key.keysym.sym));
        break;
    case SDL_KEYUP:
        InputFeed::KeyUp(TranslateKey(event.key.keysym.sym));
        break;
    case SDL_TEXTINPUT:
        InputFeed::Text(event.text.text);
        break;
    default:
        break;
    }
}

void FollowWindow(const SDL_WindowEvent& event, Window::Status& status) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        status.Focused = true;
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        status.Focused = false;
        // Keys and buttons let go while another window has the focus may not be reported here, and
        // would otherwise seem held.
        InputFeed::ReleaseAll();
        break;
    case SDL_WINDOWEVENT_LEAVE:
        InputFeed::MouseLeave();
        break;
    default:
        break;
    }
}

// Shrinks only a size that is too large, by one factor for both sides to keep the proportions. For
// 2000 by 1000 on a usable area of 1000 by 800 the factor is 0.5 * 0.92 = 0.46, which gives about
// 920 by 460. If the display cannot be queried, the size stays as it is.
Base::Vector2Int FitToDisplay(Base::Vector2Int size) {
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0 || (size.x <= display.w && size.y <= display.h)) {
        return size;
    }
    const Base::Vector2 room = Base::Vector2(display.w, display.h) / Base::Vector2(size);
    return Base::Vector2(size) * (std::min(room.x, room.y) * LargestShareOfDisplay);
}

/// Without a display the library falls back on drivers that show nothing, unless the user asked for one of them.
bool FellBackToNoDisplay() {
    // The driver's name is null until the video system has started, so this may be called only
    // after that.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr;
}

} // namespace

Window::Window(const Options& options) {
    // Without this SDL would also report each touch as mouse events, and a finger would count
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (options.Offscreen) {
        // A plain hint would give way to the environment variable of the same name; the override
        // does not.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // Nobody pumps the events that signals would become.
    }
    // The muting lasts only for this `if` statement, so later errors are shown again.
    if (const MutedStandardError muted; SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError()));
    }
    // The destructor does not run for an object whose constructor throws, so whatever was opened
    // has to be released here.
    try {
        Open(options);
    } catch (...) {
        Close();
        throw;
    }
}

Window::~Window() {
    Close();
}

void Window::Open(const Options& options) {
    if (!options.Offscreen && FellBackToNoDisplay()) {
        throw std::runtime_error("cannot open a window: no display was found");
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const Base::Vector2Int size = options.Offscreen ? options.Size : FitToDisplay(options.Size);
    _window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    // Covers a failed window as well as a failed context; in the second case the constructor's
    // handler destroys the window.
    if (!_context) {
        throw std::runtime_error(fmt::format("no OpenGL ES 3.0 driver was found ({})", SDL_GetError()));
    }
    if (!options.Offscreen) {
        SDL_SetWindowMinimumSize(_window, SmallestWindow.x, SmallestWindow.y);
        // Asks for swaps to wait for the display's refresh. It acts on the current context, which
        // creating the context has just set.
        SDL_GL_SetSwapInterval(1);
    }
}

// Copes with a partly opened window, since either pointer may be null. The context goes before the
// window it was made for, and the last call balances the constructor's `SDL_InitSubSystem`.
void Window::Close() {
    if (_context) {
        SDL_GL_DeleteContext(_context);
    }
    if (_window) {
        SDL_DestroyWindow(_window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Base::Vector2Int Window::PixelSize() const {
    Base::Vector2Int size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    // Neither side is ever zero, so sizes given to `Screen` can be divided by.
    return glm::max(size, 1);
}

void Window::ConnectClipboard() {
    InputFeed::ConnectClipboard(
        [] {
            // The caller owns the text that SDL returns and must release it with `SDL_free`; the
            // string is copied before that happens. In the other direction a string is built
            // first, because a view need not end in the zero that SDL expects.
            const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
            return std::string(text ? text.get() : "");
        },
        [](std::string_view text) { SDL_SetClipboardText(std::string(text).c_str()); });
}

Window::Status Window::PumpEvents() {
    // Brings SDL's text input in line with what the game wants before events are read, switching
    // only on a difference. `SDL_TEXTINPUT` events come only while it is active.
    if (Input::TextEntry() && !SDL_IsTextInputActive()) {
        SDL_StartTextInput();
    } else if (!Input::TextEntry() && SDL_IsTextInputActive()) {
        SDL_StopTextInput();
    }

    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            // Nothing resets this, so each later status repeats the request.
            _status.CloseRequested = true;
        } else if (event.type == SDL_WINDOWEVENT) {
            FollowWindow(event.window, _status);
        } else {
            FeedInput(_window, event);
        }
    }
    _status.Minimized = (SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED) != 0;
    // Comes after the events, so that a resize among them is already included in the size for the
    // coming frame.
    Screen::SetSize(PixelSize());
    return _status;
}

// May block until the display refreshes, as a visible window asks for a swap interval of 1.
void Window::Present() {
    SDL_GL_SwapWindow(_window);
}

} // namespace Engine
