#pragma once

#include <string>
#include <string_view>

namespace Platform {

/// Hands web pages and mails to the programs that the user has for them. A provider gets only addresses that are
/// percent-encoded and begin with "http://", "https://" or "mailto:".
class Browser {
public:
    virtual ~Browser() = default;

    /// Anything but a web address is logged as an error, and opens nothing.
    void OpenPage(std::string_view url);
    void ComposeMail(std::string_view recipient, std::string_view subject, std::string_view body);

private:
    virtual void Open(const std::string& address) = 0;
};

} // namespace Platform
