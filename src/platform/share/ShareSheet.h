#pragma once

#include <string_view>

namespace Platform {

/// The platform's way of passing a text on to another program.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    virtual void Share(std::string_view title, std::string_view text) = 0;
};

} // namespace Platform
