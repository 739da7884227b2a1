#pragma once

#include "platform/browser/Browser.h"

#include <vector>

namespace Platform {

/// For scripts and tests: notes the addresses, and starts nothing.
class RecordingBrowser : public Browser {
public:
    std::vector<std::string> Opened;

private:
    void Open(const std::string& address) override { Opened.push_back(address); }
};

} // namespace Platform
