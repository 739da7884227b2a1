/*
 * Encodes and decodes Base64 with OpenSSL's block functions, correcting for how they treat the
 * terminator and the padding.
 */
#include "base/Base64.h"

#include "base/Text.h"

#include <openssl/evp.h>

#include <algorithm>

namespace Base::Base64 {

std::string Encode(std::string_view bytes) {
    // Four characters for every three bytes begun, plus one for the terminating null that the
    // library writes. Four bytes need 9, and the resize then cuts the text to 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size())));
    return text;
}

Result<std::string> Decode(std::string_view text) {
    text = Text::Trim(text);
    // The library takes "=" anywhere, and counts the padding as bytes.
    const std::string_view padding = text.substr(std::min(text.find('='), text.size()));
    // Everything from the first "=" on must be the padding, so one in the middle is refused.
    const bool wellFormed = text.size() % 4 == 0 && (padding.empty() || padding == "=" || padding == "==");
    std::string bytes(text.size() / 4 * 3, '\0');
    if (!wellFormed || EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                       reinterpret_cast<const unsigned char*>(text.data()),
                                       static_cast<int>(text.size())) != std::ssize(bytes)) {
        return Error{"The text is not valid Base64"};
    }
    // Eight characters ending in "==" decode to 6 bytes, of which the last 2 are only padding,
    // leaving 4.
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

} // namespace Base::Base64
