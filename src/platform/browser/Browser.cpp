/*
 * Builds percent-encoded addresses and passes them to the provider's Open. Both public methods
 * rely on PercentEncode and differ in the characters that they exempt from it.
 */
#include "platform/browser/Browser.h"

#include "base/Log.h"

namespace Platform {
namespace {

/// What gives a whole address its structure, and the sign of what is encoded already.
constexpr std::string_view UrlPunctuation = ":/?#[]@!$&'()*+,;=%";

bool IsUnreserved(char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
           std::string_view("-._~").find(byte) != std::string_view::npos;
}

std::string PercentEncode(std::string_view text, std::string_view kept = {}) {
    std::string encoded;
    for (const char byte : text) {
        if (IsUnreserved(byte) || kept.find(byte) != std::string_view::npos) {
            encoded += byte;
        } else {
            // The cast keeps bytes above 127 positive where char is signed: the two UTF-8 bytes of
            // "é" become %C3%A9.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return encoded;
}

} // namespace

void Browser::OpenPage(std::string_view url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        Base::Log::Error("\"{}\" is no web address", url);
        return;
    }
    // The percent sign is among the kept characters, so "a b%20c" becomes "a%20b%20c" and nothing
    // is encoded twice.
    Open(PercentEncode(url, UrlPunctuation));
}

void Browser::ComposeMail(std::string_view recipient, std::string_view subject, std::string_view body) {
    // An ampersand in the subject or body becomes %26, so it cannot begin another field.
    Open(fmt::format("mailto:{}?subject={}&body={}", PercentEncode(recipient, "@"), PercentEncode(subject),
                     PercentEncode(body)));
}

} // namespace Platform
