#pragma once

#include "platform/browser/Browser.h"

namespace Platform {

/// Starts the desktop's default program for the address, which is passed as one argument and never through a shell.
class DesktopBrowser : public Browser {
    void Open(const std::string& address) override;
};

} // namespace Platform
