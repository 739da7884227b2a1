/*
 * Passes the address to SDL; a failure ends as a warning with SDL's reason, and the caller is not
 * told.
 */
#include "platform/browser/DesktopBrowser.h"

#include "base/Log.h"

#include <SDL_error.h>
#include <SDL_misc.h>

namespace Platform {

void DesktopBrowser::Open(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) {
        Base::Log::Warning("{} cannot be opened: {}", address, SDL_GetError());
    }
}

} // namespace Platform
