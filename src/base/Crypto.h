#pragma once

#include <string>
#include <string_view>

/// Inputs and results are raw bytes. These throw only when the system's cryptography itself is broken.
namespace Base::Crypto {

/// From the system's secure generator.
std::string RandomBytes(std::size_t count);
/// PBKDF2 (RFC 2898) with HMAC-SHA1.
std::string Pbkdf2Sha1(std::string_view passPhrase, std::string_view salt, int iterations, std::size_t keySize);

} // namespace Base::Crypto
